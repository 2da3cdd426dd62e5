/*
 * Applies eased values to UI images and texts: alpha, tint, or how much of a string is visible.
 * The fade and tint kinds store their ends through Init and write one colour per call. The typing
 * kind counts the characters once in SetAttributes, then rebuilds the visible prefix on each call,
 * cutting it at a character boundary.
 */
#include "toolkit/UISmooths.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/Helpers.h"

namespace {
// Byte length of the first `n` characters of a UTF-8 text.
size_t BytesOfFirst(const std::string& s, int n) {
    size_t i = 0;
    for (int seen = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so they are not counted and a cut never
        // falls in front of one.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        // For "aéb" and n = 2 this returns 3: one byte for a, two for é.
        if (seen++ == n) return i;
    }
    return s.size();
}
}  // namespace

FadeImageSmooth* FadeImageSmooth::SetAttributes(Image* image, float start, float destination) {
    Init(image, start, destination);
    return this;
}

void FadeImageSmooth::DOExecute(float l) {
    if (Image* i = target.get()) i->color.a = AlphaAt(l);
}

ColorImageSmooth* ColorImageSmooth::SetAttributes(Image* image, Color start, Color destination) {
    Init(image, start, destination);
    return this;
}

void ColorImageSmooth::DOExecute(float l) {
    if (Image* i = target.get()) i->color = ColorAt(l, i->color.a);
}

FadeTextSmooth* FadeTextSmooth::SetAttributes(Text* text, float start, float destination) {
    Init(text, start, destination);
    return this;
}

void FadeTextSmooth::DOExecute(float l) {
    if (Text* t = target.get()) t->color.a = AlphaAt(l);
}

ColorTextSmooth* ColorTextSmooth::SetAttributes(Text* text, Color start, Color destination) {
    Init(text, start, destination);
    return this;
}

void ColorTextSmooth::DOExecute(float l) {
    if (Text* t = target.get()) t->color = ColorAt(l, t->color.a);
}

TextSmooth* TextSmooth::SetAttributes(Text* target, std::string typed) {
    uiText = target;
    text = std::move(typed);
    // Set the cursor after this call, or it is lost.
    lastCharacter.clear();
    stringLength = Helpers::Length(text);
    DefaultAttributes();
    return this;
}

void TextSmooth::DOExecute(float l) {
    Text* t = uiText.get();
    if (!t) return;
    int n = Helpers::Rounddown(float(stringLength) * l);
    // A negative count is raised to 0; one beyond the end yields the whole text.
    shown_.assign(text, 0, BytesOfFirst(text, n < 0 ? 0 : n));
    // An exact comparison: the cursor goes only when `l` is precisely 1.
    if (l != 1) shown_ += lastCharacter;
    if (t->text != shown_) t->text = shown_;
}
