#include "toolkit/VelocityTracker.h"

namespace {
// Frame times add up in float: a span that is 0.1 s give or take rounding counts as whole.
constexpr float kSpanTolerance = 1e-3f;
}  // namespace

void VelocityTracker::Begin(float now) {
    // After a pause in looking (the tank was down) the old sightings say nothing about motion now.
    if (now < now_ || now - now_ > kSpan) entries_.clear();
    now_ = now;
    next_.clear();
}

Vector2 VelocityTracker::Track(const Object* object, Vector2 position, Vector2 fallback,
                               Vector2* acceleration, float* watched) {
    Entry seen{Ref<const Object>(object), position, now_, position, fallback};
    seen.firstSeen = now_;
    for (const Entry& e : entries_) {
        if (!e.object.SameTarget(seen.object)) continue;
        seen = e;
        break;
    }
    const float elapsed = now_ - seen.spanStartTime;
    if (elapsed >= kSpan - kSpanTolerance) {
        Vector2 v = (position - seen.spanStart) * (1.f / elapsed);
        if (seen.measured) {
            Vector2 a = seen.acceleration * kAccelerationKept +
                        (v - seen.velocity) * ((1 - kAccelerationKept) / elapsed);
            float len = a.magnitude();
            seen.acceleration = len > kMaxAcceleration ? a * (kMaxAcceleration / len) : a;
        }
        seen.velocity = v;
        seen.measured = true;
        seen.spanStart = position;
        seen.spanStartTime = now_;
    }
    seen.last = position;
    next_.push_back(seen);
    if (acceleration) *acceleration = seen.acceleration;
    if (watched) *watched = now_ - seen.firstSeen;
    return seen.velocity;
}

void VelocityTracker::End() {
    std::swap(entries_, next_);
}
