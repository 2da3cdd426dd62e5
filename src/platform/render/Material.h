#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

struct Sprite;

// Opaque: the source replaces what lies under it (no blending), for pictures without a transparent
// pixel drawn at full strength; cheaper to fill than Alpha.
enum class BlendMode { Alpha, Additive, Opaque };

// How a renderer's surface is drawn: a picture, a colour multiplier, texture tiling and offset, and the
// blend. Renderers hold their material by value, so changing one never touches another.
struct Material {
    Sprite* mainTexture = nullptr;    // nullptr: plain white
    Color color{1, 1, 1, 1};          // the "_Color" property: multiplies every colour the renderer draws
    Vector2 mainTextureScale{1, 1};   // tiling (repeats along and across)
    Vector2 mainTextureOffset{0, 0};  // offset in repeats; scrolling moves this
    BlendMode blend = BlendMode::Alpha;

    // Named properties. "_Color" and "_TintColor" are `color`; other names are stored floats.
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // The stored value, or `fallback` when the property was never set.
    float GetFloat(std::string_view property, float fallback = 0) const;
    bool HasFloat(std::string_view property) const;

private:
    std::vector<std::pair<std::string, float>> floats_;
};
