/*
 * Implements single steps of movement and rotation, along with the shared turn limiter
 * RotateTowards. Each executor resolves its links anew on every call, reports the first one
 * missing and leaves its object untouched, or else clears the report and applies the step. Movers
 * act through the rigidbody's force or velocity, while followers and rotators write the transform
 * directly.
 */
#include "components/TransformExecutors.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "toolkit/Helpers.h"

// Clamps the signed shortest difference and adds it to z. From 350 towards 10 the difference is
// 20: a limit of 5 gives 355, while a limit of 30 gives 370, the same angle as 10.
Rotation RotateTowards(Rotation current, Rotation target, float maxDegrees) {
    float delta = Mathf::DeltaAngle(current.z(), target.z());
    // A negative limit would hand std::clamp a lower bound above its upper one, which is
    // undefined; 0 simply means no turn.
    float limit = std::max(maxDegrees, 0.f);
    float step = std::clamp(delta, -limit, limit);
    Vector3 e = current.eulerAngles;
    return Rotation::Euler(e.x, e.y, e.z + step);
}

// ---- Movers ----

void AddForceExecutor::Execute() {
    Rigidbody2D* rb = _rigidbody.get();
    BaseDirectionGetter* dir = directionGetter.get();
    // Stays null unless byGetter is set, so an unset speedGetter matters only in that mode and the
    // plain speed is used otherwise.
    BaseFloatGetter* sg = byGetter ? speedGetter.get() : nullptr;
    if (!rb || !dir || (byGetter && !sg)) {
        missing_.Report(this, !rb ? "_rigidbody" : !dir ? "directionGetter" : "speedGetter");
        return;
    }
    missing_.Found();
    float m = sg ? sg->Get() : speed;
    rb->AddForce(dir->Get() * (m * Time::timeScale()));
}

void AddForceExecutor::FastStopExecute() {
    if (Rigidbody2D* rb = _rigidbody.get()) rb->SetVelocity({});
}

void StraightBulletExecutor::ActivateExecute() {
    Rigidbody2D* rb = _rigidbody.get();
    Transform* t = _transform.get();
    Speed* s = speedComponent.get();
    if (!rb || !t || !s) {
        missing_.Report(this, !rb ? "_rigidbody" : !t ? "_transform" : "speedComponent");
        return;
    }
    missing_.Found();
    // The velocity is given only once, so drag would wear it down with no later step to restore
    // it.
    rb->SetDrag(0);
    rb->SetVelocity(Helpers::CalculateVector(Rotation::Of(*t)) * s->speed);
}

void StraightBulletExecutor::FastStopExecute() {
    if (Rigidbody2D* rb = _rigidbody.get()) rb->SetVelocity({});
}

void VelocityExecutor::Execute() {
    Rigidbody2D* rb = _rigidbody.get();
    Speed* s = speedComponent.get();
    BaseDirectionGetter* dir = directionGetter.get();
    if (!rb || !s || !dir) {
        missing_.Report(this, !rb ? "_rigidbody" : !s ? "speedComponent" : "directionGetter");
        return;
    }
    missing_.Found();
    // Replaces the velocity rather than adding to it, so changes made since the last step are
    // overwritten. A speed of 4 at time scale 0.5 multiplies the direction by 2.
    rb->SetVelocity(dir->Get() * (s->speed * Time::timeScale()));
}

void VelocityExecutor::FastStopExecute() {
    if (Rigidbody2D* rb = _rigidbody.get()) rb->SetVelocity({});
}

void VelocityExecutor2::Execute() {
    Rigidbody2D* rb = _rigidbody.get();
    if (!rb) {
        missing_.Report(this, "_rigidbody");
        return;
    }
    missing_.Found();
    rb->SetVelocity(direction.value() * (speed.value() * Time::timeScale()));
}

void VelocityExecutor2::FastStopExecute() {
    if (Rigidbody2D* rb = _rigidbody.get()) rb->SetVelocity({});
}

// ---- Followers and rotators ----

void TargetPositionExecutor::Execute() {
    Transform* t = objectTransform.get();
    if (!t) {
        missing_.Report(this, "objectTransform");
        return;
    }
    // Cleared before the getter is looked at, since only objectTransform counts as a missing link
    // here.
    missing_.Found();
    BaseTransformGetter* g = transformGetter.get();
    if (!g) return;  // optional: nothing to follow
    if (Transform* target = g->Get()) t->SetPosition(target->position());
}

void AbsoluteRotationExecutor::Execute() {
    Transform* t = objectTransform.get();
    BaseQuaternionGetter* q = quaternionGetter.get();
    if (!t || !q) {
        missing_.Report(this, !t ? "objectTransform" : "quaternionGetter");
        return;
    }
    missing_.Found();
    q->Get().ApplyTo(*t);
}

void RotateByAngleSpeedExecutor::ActivateExecute() {
    if (!randomStartRotation) return;
    Transform* t = objectTransform.get();
    if (!t) {
        missing_.Report(this, "objectTransform");
        return;
    }
    t->SetRotationZ(Random::Range(0.f, 360.f));
}

void RotateByAngleSpeedExecutor::Execute() {
    Transform* t = objectTransform.get();
    if (!t) {
        missing_.Report(this, "objectTransform");
        return;
    }
    if (getAngleSpeedByAGetter) {
        BaseFloatGetter* g = angleSpeedGetter.get();
        if (!g) {
            missing_.Report(this, "angleSpeedGetter");
            return;
        }
        // Overwrites the field, so the last value read remains in use if the getter mode is
        // switched off later.
        speed = g->Get();
    }
    // Cleared only once the getter has been checked too; doing it earlier would log a missing
    // angleSpeedGetter again on every step.
    missing_.Found();
    Vector3 e = t->eulerAngles();
    // With speed 3, time scale 0.5 and a tuningSteps() of 1, z grows by 1.5 degrees.
    t->SetEulerAngles({e.x, e.y, e.z + speed * Time::timeScale() * Time::tuningSteps()});
}

void RotateTowardExecutor::Execute() {
    Transform* t = objectTransform.get();
    Speed* s = speedComponent.get();
    BaseQuaternionGetter* q = quaternionGetter.get();
    if (!t || !s || !q) {
        missing_.Report(this, !t ? "objectTransform" : !s ? "speedComponent" : "quaternionGetter");
        return;
    }
    missing_.Found();
    // A negative speed holds the rotation still, because RotateTowards raises the limit to 0.
    RotateTowards(Rotation::Of(*t), q->Get(), s->speed * Time::tuningSteps()).ApplyTo(*t);
}

void RotateTowardExecutor2::Execute() {
    Transform* t = objectTransform.get();
    BaseFloatGetter* s = rotationSpeedGetter.get();
    BaseQuaternionGetter* q = quaternionGetter.get();
    if (!t || !s || !q) {
        missing_.Report(this, !t ? "objectTransform" : !s ? "rotationSpeedGetter" : "quaternionGetter");
        return;
    }
    missing_.Found();
    // The limit is asked for only after all links are found, and anew each step, so a changing
    // getter takes effect at once.
    RotateTowards(Rotation::Of(*t), q->Get(), s->Get() * Time::tuningSteps()).ApplyTo(*t);
}
