#pragma once

#include "components/BaseDirectionGetter.h"
#include "components/BaseFloatGetter.h"
#include "components/BaseTransformGetter.h"
#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "toolkit/Rotation.h"
#include "toolkit/TransformRef.h"

class Rigidbody2D;

// Answers a rotation (about z, degrees counter-clockwise from +x). The base answers the identity.
class BaseQuaternionGetter : public MyBehaviour {
public:
    virtual Rotation Get() { return Rotation(); }
};

// The rotation by `floatGetter.Get()` when `byGetter` is set, else by `angle`. With `byGetter` set and no
// getter it logs and uses `angle`.
class AngleQuaternionGetter : public BaseQuaternionGetter {
public:
    bool byGetter = false;
    float angle = 0;
    Ref<BaseFloatGetter> floatGetter;

    Rotation Get() override;

private:
    MissingLink missing_;
};

// Along `rb`'s velocity.
class AsVelocityQuaternionGetter : public BaseQuaternionGetter {
public:
    Ref<Rigidbody2D> rb;

    Rotation Get() override;

private:
    MissingLink missing_;
};

// Towards the target of `targetTransformGetter`; with no target, `objectTransform`'s current rotation, so
// a rotator driven by it holds still.
class ToTargetQuaternionGetter : public BaseQuaternionGetter {
public:
    TransformRef objectTransform;
    Ref<BaseTransformGetter> targetTransformGetter;

    Rotation Get() override;
    // Searches the target again (targetTransformGetter.ReGet()).
    void ReGetTransform();

private:
    MissingLink missing_;
};

// Towards the first touch, along `toTouchDirectionGetter`.
class ToTouchQuaternionGetter : public BaseQuaternionGetter {
public:
    Ref<ToTouchDirectionGetter> toTouchDirectionGetter;
    TransformRef objectTransform;

    Rotation Get() override;

private:
    MissingLink missing_;
};
