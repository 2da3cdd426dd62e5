#include "toolkit/UISmooths.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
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

Color LerpRgb(Color start, Color destination, float l, float alpha) {
    return {Mathf::Lerp(start.r, destination.r, l), Mathf::Lerp(start.g, destination.g, l),
            Mathf::Lerp(start.b, destination.b, l), alpha};
}

// Byte length of the first `n` characters of a UTF-8 text.
size_t BytesOfFirst(const std::string& s, int n) {
    size_t i = 0;
    for (int seen = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (seen++ == n) return i;
    }
    return s.size();
}
}  // namespace

FadeImageSmooth* FadeImageSmooth::SetAttributes(Image* image, float start, float destination) {
    return Fade(this, image, start, destination);
}

void FadeImageSmooth::DOExecute(float l) {
    if (Image* i = target.get()) i->color.a = Mathf::Lerp(startAlpha, destinationAlpha, l);
}

ColorImageSmooth* ColorImageSmooth::SetAttributes(Image* image, Color start, Color destination) {
    return Tint(this, image, start, destination);
}

void ColorImageSmooth::DOExecute(float l) {
    if (Image* i = target.get()) i->color = LerpRgb(startColor, destinationColor, l, i->color.a);
}

FadeTextSmooth* FadeTextSmooth::SetAttributes(Text* text, float start, float destination) {
    return Fade(this, text, start, destination);
}

void FadeTextSmooth::DOExecute(float l) {
    if (Text* t = target.get()) t->color.a = Mathf::Lerp(startAlpha, destinationAlpha, l);
}

ColorTextSmooth* ColorTextSmooth::SetAttributes(Text* text, Color start, Color destination) {
    return Tint(this, text, start, destination);
}

void ColorTextSmooth::DOExecute(float l) {
    if (Text* t = target.get()) t->color = LerpRgb(startColor, destinationColor, l, t->color.a);
}

TextSmooth* TextSmooth::SetAttributes(Text* target, std::string typed) {
    uiText = target;
    text = std::move(typed);
    lastCharacter.clear();
    stringLength = _F::Length(text);
    DefaultAttributes();
    return this;
}

void TextSmooth::DOExecute(float l) {
    Text* t = uiText.get();
    if (!t) return;
    int n = _F::Rounddown(float(stringLength) * l);
    shown_.assign(text, 0, BytesOfFirst(text, n < 0 ? 0 : n));
    if (l != 1) shown_ += lastCharacter;
    if (t->text != shown_) t->text = shown_;
}
