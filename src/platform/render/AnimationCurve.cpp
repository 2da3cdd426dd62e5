/*
 * Keeps keys sorted by time and interpolates between the two keys around the requested time. The
 * order that AddKey maintains is what lets Evaluate use a binary search.
 */
#include "platform/render/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve{{0, value, 0, 0}};
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve c{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
    c.SetLinear();
    return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key with the same time as an existing one goes after it, which makes a step in the curve.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return int(keys_.insert(it, key) - keys_.begin());
}

void AnimationCurve::SetLinear() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (i > 0) {
            float dt = keys_[i].time - keys_[i - 1].time;
            keys_[i].inTangent = dt > 0 ? (keys_[i].value - keys_[i - 1].value) / dt : 0;
        }
        if (i + 1 < keys_.size()) {
            float dt = keys_[i + 1].time - keys_[i].time;
            keys_[i].outTangent = dt > 0 ? (keys_[i + 1].value - keys_[i].value) / dt : 0;
        }
    }
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    // The end checks above leave t strictly between the first and last key, so both neighbours
    // exist.
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor dt. Keys (0, 0)
    // and (2, 6) with both slopes 3 give, at t = 0.5, s = 0.25 and 0.84375 + 0.9375 - 0.28125 =
    // 1.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
