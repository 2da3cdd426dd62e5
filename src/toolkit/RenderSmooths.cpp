#include "toolkit/RenderSmooths.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "toolkit/_F.h"

namespace {
template <class S, class T>
S* Fade(S* s, T* target, float start, float destination) {
    s->target = target;
    s->startAlpha = start;
    s->destinationAlpha = destination;
    s->DefaultAttributes();
    return s;
}

template <class S, class T>
S* Tint(S* s, T* target, Color start, Color destination) {
    s->target = target;
    s->startColor = start;
    s->destinationColor = destination;
    s->DefaultAttributes();
    return s;
}

float LerpAlpha(float a, float b, float l) {
    return Mathf::Lerp(a, b, l);
}

Color LerpRgb(Color start, Color destination, float l, float alpha) {
    return {Mathf::Lerp(start.r, destination.r, l), Mathf::Lerp(start.g, destination.g, l),
            Mathf::Lerp(start.b, destination.b, l), alpha};
}
}  // namespace

FadeSpriteRendererSmooth* FadeSpriteRendererSmooth::SetAttributes(SpriteRenderer* r, float start,
                                                                  float destination) {
    return Fade(this, r, start, destination);
}

FadeSpriteRendererSmooth* FadeSpriteRendererSmooth::ReSetAttributes(float start, float destination) {
    startAlpha = start;
    destinationAlpha = destination;
    return this;
}

void FadeSpriteRendererSmooth::DOExecute(float l) {
    if (SpriteRenderer* r = target.get()) r->color.a = LerpAlpha(startAlpha, destinationAlpha, l);
}

ColorSpriteRendererSmooth* ColorSpriteRendererSmooth::SetAttributes(SpriteRenderer* r, Color start,
                                                                    Color destination) {
    return Tint(this, r, start, destination);
}

void ColorSpriteRendererSmooth::DOExecute(float l) {
    if (SpriteRenderer* r = target.get()) r->color = LerpRgb(startColor, destinationColor, l, r->color.a);
}

FadeLineRendererSmooth* FadeLineRendererSmooth::SetAttributes(LineRenderer* line, float start,
                                                              float destination) {
    return Fade(this, line, start, destination);
}

void FadeLineRendererSmooth::DOExecute(float l) {
    if (LineRenderer* line = target.get()) _F::_SetAlpha(line, LerpAlpha(startAlpha, destinationAlpha, l));
}

FadeTextMeshSmooth* FadeTextMeshSmooth::SetAttributes(TextMesh* text, float start, float destination) {
    return Fade(this, text, start, destination);
}

void FadeTextMeshSmooth::DOExecute(float l) {
    if (TextMesh* t = target.get()) t->color.a = LerpAlpha(startAlpha, destinationAlpha, l);
}

ColorTextMeshSmooth* ColorTextMeshSmooth::SetAttributes(TextMesh* text, Color start, Color destination) {
    return Tint(this, text, start, destination);
}

void ColorTextMeshSmooth::DOExecute(float l) {
    if (TextMesh* t = target.get()) t->color = LerpRgb(startColor, destinationColor, l, t->color.a);
}
