#pragma once

#include <cstddef>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

// An eye for motion: the velocity of each object looked at, from where it was seen before (the bot's
// view of the screen and the tank's auto-aim).
//
// Velocities are measured over whole spans of kSpan seconds of game time (six simulation steps), not
// from one step to the next: the span smooths out motion that changes from step to step (a swing, a
// bounce) and keeps the bot's aim steady. The estimate is renewed once per span and kept in between.
//
// Each look: Begin(now), then Track() for every object seen, then End(). An object not tracked in a look
// is forgotten, and so is everything after a look that came more than a span late. Objects are told
// apart by reference, not address: a pooled object handed out again is another life (see Object), so it
// is tracked afresh wherever it comes back.
class VelocityTracker {
public:
    static constexpr float kSpan = 0.1f;
    // Objects tracked at once before the lists grow (a busy screen of the bot's has about 60).
    static constexpr size_t kReserved = 128;

    VelocityTracker() {
        entries_.reserve(kReserved);
        next_.reserve(kReserved);
    }
    void Begin(float now);
    // Farthest a change of velocity is believed, world units per second squared (gravity, a swinging
    // chain); and how much of the last estimate each new span keeps, against noise.
    static constexpr float kMaxAcceleration = 40;
    static constexpr float kAccelerationKept = 0.3f;

    // The velocity of `object` seen at `position`; `fallback` until a whole span has been watched. With
    // `acceleration`, also how its velocity changes, from two whole spans on (zero before). With
    // `watched`, the seconds it has been watched without a break (0 on the look it is first seen).
    Vector2 Track(const Object* object, Vector2 position, Vector2 fallback, Vector2* acceleration = nullptr,
                  float* watched = nullptr);
    void End();

private:
    struct Entry {
        Ref<const Object> object;
        Vector2 spanStart;  // where the current span began
        float spanStartTime;
        Vector2 last;  // where it was at the previous look
        Vector2 velocity;
        Vector2 acceleration{0, 0};
        bool measured = false;  // velocity comes from a whole span, not the fallback
        float firstSeen = 0;    // game time of the look it was first seen on
    };
    std::vector<Entry> entries_, next_;
    float now_ = 0;  // game time of the current look
};
