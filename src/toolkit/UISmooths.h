#pragma once

#include <string>

#include "platform/Object.h"
#include "toolkit/TargetSmooth.h"

class Image;
class Text;

// Fades (alpha only) and tints (r, g, b only) of UI images and texts, and the typing text.

class FadeImageSmooth : public FadeSmoothOf<Image> {
public:
    FadeImageSmooth* SetAttributes(Image* image, float start, float destination);
    void DOExecute(float l) override;
};

class ColorImageSmooth : public ColorSmoothOf<Image> {
public:
    ColorImageSmooth* SetAttributes(Image* image, Color start, Color destination);
    void DOExecute(float l) override;
};

class FadeTextSmooth : public FadeSmoothOf<Text> {
public:
    FadeTextSmooth* SetAttributes(Text* text, float start, float destination);
    void DOExecute(float l) override;
};

class ColorTextSmooth : public ColorSmoothOf<Text> {
public:
    ColorTextSmooth* SetAttributes(Text* text, Color start, Color destination);
    void DOExecute(float l) override;
};

// Types `text` into a UI text: the first round-down(length x l) characters, followed by `lastCharacter`
// (a cursor) until the end. Lengths count characters, not bytes.
class TextSmooth : public Smooth {
public:
    Ref<Text> uiText;
    std::string text;
    std::string lastCharacter;
    int stringLength = 0;

    TextSmooth* SetAttributes(Text* target, std::string typed);
    void DOExecute(float l) override;

private:
    std::string shown_;  // reused each tick
};
