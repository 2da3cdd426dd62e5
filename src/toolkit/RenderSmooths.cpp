/*
 * Turns an eased value into the alpha or tint of a sprite, line or text mesh. SetAttributes stores
 * the target and both ends through the base class's Init, which also puts the easing back to its
 * default, and returns the object itself so that calls can be chained. After that each DOExecute
 * looks the target up again, works out the value with AlphaAt or ColorAt and writes it, or does
 * nothing if the target is gone.
 */
#include "toolkit/RenderSmooths.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "toolkit/Helpers.h"

FadeSpriteRendererSmooth* FadeSpriteRendererSmooth::SetAttributes(SpriteRenderer* r, float start,
                                                                  float destination) {
    Init(r, start, destination);
    return this;
}

// Bypasses Init, so the target stays as well. The new ends show at the next DOExecute; nothing is
// written here.
FadeSpriteRendererSmooth* FadeSpriteRendererSmooth::ReSetAttributes(float start, float destination) {
    startAlpha = start;
    destinationAlpha = destination;
    return this;
}

void FadeSpriteRendererSmooth::DOExecute(float l) {
    // With ends 1 and 0, an `l` of 0.25 gives alpha 0.75.
    if (SpriteRenderer* r = target.get()) r->color.a = AlphaAt(l);
}

ColorSpriteRendererSmooth* ColorSpriteRendererSmooth::SetAttributes(SpriteRenderer* r, Color start,
                                                                    Color destination) {
    Init(r, start, destination);
    return this;
}

void ColorSpriteRendererSmooth::DOExecute(float l) {
    // The current alpha is passed in and written back, so a fade can run on the same sprite
    // without this tint undoing it.
    if (SpriteRenderer* r = target.get()) r->color = ColorAt(l, r->color.a);
}

FadeLineRendererSmooth* FadeLineRendererSmooth::SetAttributes(LineRenderer* line, float start,
                                                              float destination) {
    Init(line, start, destination);
    return this;
}

void FadeLineRendererSmooth::DOExecute(float l) {
    if (LineRenderer* line = target.get()) Helpers::SetAlpha(line, AlphaAt(l));
}

FadeTextMeshSmooth* FadeTextMeshSmooth::SetAttributes(TextMesh* text, float start, float destination) {
    Init(text, start, destination);
    return this;
}

void FadeTextMeshSmooth::DOExecute(float l) {
    if (TextMesh* t = target.get()) t->color.a = AlphaAt(l);
}

ColorTextMeshSmooth* ColorTextMeshSmooth::SetAttributes(TextMesh* text, Color start, Color destination) {
    Init(text, start, destination);
    return this;
}

void ColorTextMeshSmooth::DOExecute(float l) {
    if (TextMesh* t = target.get()) t->color = ColorAt(l, t->color.a);
}
