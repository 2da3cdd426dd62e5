/*
 * Each value() asks its getter first and otherwise uses what the holder stores. Nothing is cached,
 * so two reads may differ.
 */
#include "components/ValueHolders.h"

#include "platform/Random.h"

float MyFloat::value() const {
    if (byGetter)
        if (BaseFloatGetter* g = getter.get()) return g->Get();
    return random ? Random::Range(_float, _floatMax) : _float;
}

Vector2 MyDirection::value() const {
    if (byGetter)
        if (BaseDirectionGetter* g = getter.get()) return g->Get();
    return _direction;
}

Rotation MyQuaternion::value() const {
    if (byGetter)
        if (BaseQuaternionGetter* g = getter.get()) return g->Get();
    return Rotation::AboutZ(random ? Random::Range(_angle, _angleMax) : _angle);
}

Transform* MyTransform::value() const {
    // A getter that answers null is final: `_transform` is used only when no getter is consulted.
    if (byGetter)
        if (BaseTransformGetter* g = getter.get()) return g->Get();
    return _transform.get();
}
