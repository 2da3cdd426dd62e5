/*
 * Derives a wheel's spin from its body's horizontal velocity and the background's scroll speed,
 * both read afresh on each call.
 */
#include "components/BaseFloatGetter.h"

#include "backgrounds/BackgroundsControllerGetter.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"

float WheelRotateFloatGetter::Get() {
    float vx = 0;
    if (Rigidbody2D* body = rigidbody.get()) {
        missingBody_.Found();
        vx = body->velocity().x;
    } else {
        missingBody_.Report(this, "rigidbody");
    }
    float bgSpeed = 0;
    BackgroundsControllerGetter* getter = backgroundControllerGetter.get();
    // A missing getter and a getter that answers no controller end in the same report and the same
    // zero speed.
    if (BackgroundsController* bg = getter ? getter->Get() : nullptr) {
        missingBackground_.Found();
        bgSpeed = bg->speed;
    } else {
        missingBackground_.Report(this, "backgrounds controller");
    }
    float t = overridesTimeScale ? 1.f : Time::timeScale();
    // With both factors 4.8, velocity 2 and background speed 1 give -9.6 - 4.8 = -14.4; a time
    // scale of 0.5 halves that to -7.2.
    return (-(vx * velocityFactor) - (bgSpeed * bgFactor)) * t;
}
