#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "platform/Math.h"

struct GradientColorKey {
    Color color;     // r, g, b used; alpha ignored
    float time = 0;  // 0..1
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;  // 0..1
};

// A colour ramp over 0..1 from separate colour and alpha keys (up to kMaxKeys each), evaluated by
// linear blending between neighbouring keys, or by stepping with Mode::Fixed. A plain value: copies are
// cheap and evaluation never allocates.
class Gradient {
public:
    static constexpr int kMaxKeys = 8;
    enum class Mode { Blend, Fixed };

    // Opaque white.
    Gradient();
    // From `start` at 0 to `end` at 1, alpha keys taken from the two colours' alpha.
    static Gradient TwoColors(Color start, Color end);

    // Replaces the keys; they are sorted by time, extra keys past kMaxKeys are dropped with a log line, and
    // an empty list leaves one key (white, or alpha 1).
    void SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys);
    void SetKeys(std::initializer_list<GradientColorKey> colorKeys,
                 std::initializer_list<GradientAlphaKey> alphaKeys) {
        SetKeys(std::span<const GradientColorKey>(colorKeys.begin(), colorKeys.size()),
                std::span<const GradientAlphaKey>(alphaKeys.begin(), alphaKeys.size()));
    }

    int colorKeyCount() const { return colorCount_; }
    int alphaKeyCount() const { return alphaCount_; }
    GradientColorKey colorKey(int i) const { return colors_[Clamp(i, colorCount_)]; }
    GradientAlphaKey alphaKey(int i) const { return alphas_[Clamp(i, alphaCount_)]; }
    std::span<const GradientColorKey> colorKeys() const { return {colors_.data(), size_t(colorCount_)}; }
    std::span<const GradientAlphaKey> alphaKeys() const { return {alphas_.data(), size_t(alphaCount_)}; }
    // Changes one key's value in place (out-of-range indices are ignored).
    void SetAlphaKeyValue(int i, float alpha);
    void SetColorKeyValue(int i, Color color);

    Color Evaluate(float t) const;

    Mode mode = Mode::Blend;

private:
    static int Clamp(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
    std::array<GradientColorKey, kMaxKeys> colors_{};
    std::array<GradientAlphaKey, kMaxKeys> alphas_{};
    int colorCount_ = 1, alphaCount_ = 1;
};
