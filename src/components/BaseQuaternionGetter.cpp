/*
 * Turns an angle, a velocity or a direction into a rotation, passing vectors to the shared helper
 * with zero spread so the result has no random error. Fallbacks differ: a missing body gives the
 * identity, while a missing target or touch direction keeps the object's present rotation when
 * there is an object.
 */
#include "components/BaseQuaternionGetter.h"

#include "platform/physics/Rigidbody2D.h"
#include "toolkit/Helpers.h"

Rotation AngleQuaternionGetter::Get() {
    if (!byGetter) return Rotation::AboutZ(angle);
    BaseFloatGetter* getter = floatGetter.get();
    if (!getter) {
        missing_.Report(this, "floatGetter");
        return Rotation::AboutZ(angle);
    }
    missing_.Found();
    return Rotation::AboutZ(getter->Get());
}

Rotation AsVelocityQuaternionGetter::Get() {
    Rigidbody2D* body = rb.get();
    if (!body) {
        missing_.Report(this, "rb");
        return Rotation();
    }
    missing_.Found();
    return Helpers::CalculateQuaternionRotation(body->velocity(), 0.f);
}

Rotation ToTargetQuaternionGetter::Get() {
    Transform* self = objectTransform.get();
    if (!self) {
        missing_.Report(this, "objectTransform");
        return Rotation();
    }
    missing_.Found();
    BaseTransformGetter* getter = targetTransformGetter.get();
    Transform* target = getter ? getter->Get() : nullptr;
    // An unset getter and a getter that finds nothing both end here, and neither is reported by
    // this class.
    if (!target) return Rotation::Of(*self);
    Vector3 d = target->position() - self->position();
    return Helpers::CalculateQuaternionRotation(Vector2{d.x, d.y}, 0.f);
}

// Needed to switch targets early, since the getter's Get() keeps its cached one while that is
// active.
void ToTargetQuaternionGetter::ReGetTransform() {
    if (BaseTransformGetter* getter = targetTransformGetter.get()) getter->ReGet();
}

Rotation ToTouchQuaternionGetter::Get() {
    ToTouchDirectionGetter* direction = toTouchDirectionGetter.get();
    if (!direction) {
        missing_.Report(this, "toTouchDirectionGetter");
        // `objectTransform` serves only this fallback; the normal path takes its origin from the
        // direction getter.
        Transform* self = objectTransform.get();
        return self ? Rotation::Of(*self) : Rotation();
    }
    missing_.Found();
    return Helpers::CalculateQuaternionRotation(direction->Get(), 0.f);
}
