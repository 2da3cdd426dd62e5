#pragma once

#include "toolkit/TargetSmooth.h"

class SpriteRenderer;
class LineRenderer;
class TextMesh;

// Fades (alpha only) and tints (r, g, b only) of world renderers.

class FadeSpriteRendererSmooth : public FadeSmoothOf<SpriteRenderer> {
public:
    FadeSpriteRendererSmooth* SetAttributes(SpriteRenderer* renderer, float start, float destination);
    // New ends for a kept countdown; easing untouched.
    FadeSpriteRendererSmooth* ReSetAttributes(float start, float destination);
    void DOExecute(float l) override;
};

class ColorSpriteRendererSmooth : public ColorSmoothOf<SpriteRenderer> {
public:
    ColorSpriteRendererSmooth* SetAttributes(SpriteRenderer* renderer, Color start, Color destination);
    void DOExecute(float l) override;
};

// Fades the line's colour gradient through its first alpha keys.
class FadeLineRendererSmooth : public FadeSmoothOf<LineRenderer> {
public:
    FadeLineRendererSmooth* SetAttributes(LineRenderer* line, float start, float destination);
    void DOExecute(float l) override;
};

class FadeTextMeshSmooth : public FadeSmoothOf<TextMesh> {
public:
    FadeTextMeshSmooth* SetAttributes(TextMesh* text, float start, float destination);
    void DOExecute(float l) override;
};

class ColorTextMeshSmooth : public ColorSmoothOf<TextMesh> {
public:
    ColorTextMeshSmooth* SetAttributes(TextMesh* text, Color start, Color destination);
    void DOExecute(float l) override;
};
