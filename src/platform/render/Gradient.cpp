/*
 * Keeps colour keys and alpha keys in two separate sorted arrays and samples them at a position.
 * The constructor and SetKeys both leave at least one key of each kind, and Evaluate relies on
 * that, since Locate reads the first and last key unchecked.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

#include "platform/Log.h"

Gradient::Gradient() {
    colors_[0] = {Color::white(), 0};
    alphas_[0] = {1, 0};
}

Gradient Gradient::TwoColors(Color start, Color end) {
    Gradient g;
    g.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
    return g;
}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys,
                       std::span<const GradientAlphaKey> alphaKeys) {
    if (colorKeys.size() > size_t(kMaxKeys) || alphaKeys.size() > size_t(kMaxKeys))
        Log::Line("Gradient: more than 8 keys, the extra keys are dropped");
    // The cut comes before the sort, so the first eight keys in the order given survive, whatever
    // their times.
    colorCount_ = int(std::min(colorKeys.size(), size_t(kMaxKeys)));
    alphaCount_ = int(std::min(alphaKeys.size(), size_t(kMaxKeys)));
    std::copy_n(colorKeys.begin(), colorCount_, colors_.begin());
    std::copy_n(alphaKeys.begin(), alphaCount_, alphas_.begin());
    if (colorCount_ == 0) colors_[colorCount_++] = {Color::white(), 0};
    if (alphaCount_ == 0) alphas_[alphaCount_++] = {1, 0};
    // Stable, so keys sharing a time keep their given order. Two inner keys at 0.5 make a hard
    // edge: the ramp runs up to the first and goes on from the second.
    std::stable_sort(colors_.begin(), colors_.begin() + colorCount_,
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.begin() + alphaCount_,
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

void Gradient::SetAlphaKeyValue(int i, float alpha) {
    if (i >= 0 && i < alphaCount_) alphas_[i].alpha = alpha;
}

void Gradient::SetColorKeyValue(int i, Color color) {
    if (i >= 0 && i < colorCount_) colors_[i].color = color;
}

namespace {
// Index of the last key at or before t and the blend towards the next one.
template <class Key>
void Locate(const Key* keys, int n, float t, int& i, float& f) {
    // With keys at 0, 0.4 and 1, t = 0.7 gives i = 1 and f = 0.3 / 0.6 = 0.5. Outside the keys f
    // stays 0, so a caller that reads key i + 1 only when f > 0 stays inside the list.
    i = 0;
    f = 0;
    if (t <= keys[0].time) return;
    if (t >= keys[n - 1].time) {
        i = n - 1;
        return;
    }
    while (i + 1 < n && keys[i + 1].time <= t) ++i;
    float span = keys[i + 1].time - keys[i].time;
    f = span > 0 ? (t - keys[i].time) / span : 0;
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    int ci, ai;
    float cf, af;
    Locate(colors_.data(), colorCount_, t, ci, cf);
    Locate(alphas_.data(), alphaCount_, t, ai, af);
    Color c = colors_[ci].color;
    float a = alphas_[ai].alpha;
    if (mode == Mode::Blend) {
        if (cf > 0) c = Color::Lerp(c, colors_[ci + 1].color, cf);
        if (af > 0) a = Mathf::Lerp(a, alphas_[ai + 1].alpha, af);
    } else {
        // Fixed: each key holds until the next key's time is reached.
        if (t > colors_[ci].time && ci + 1 < colorCount_ && cf > 0) c = colors_[ci + 1].color;
        // Any blend above 0 takes the later key: with keys at 0 and 1, t = 0.25 already gives the
        // alpha of the key at 1.
        if (t > alphas_[ai].time && ai + 1 < alphaCount_ && af > 0) a = alphas_[ai + 1].alpha;
    }
    return {c.r, c.g, c.b, a};
}
