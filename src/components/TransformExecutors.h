#pragma once

#include "components/BaseDirectionGetter.h"
#include "components/BaseFloatGetter.h"
#include "components/BaseQuaternionGetter.h"
#include "components/BaseTransformGetter.h"
#include "components/MissingLink.h"
#include "components/TransformController.h"
#include "components/ValueComponents.h"
#include "components/ValueHolders.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Rigidbody2D;

// The movers and rotators a TransformController steps. Each Execute() is one step: values are per step
// of the rates they were tuned on (Time::tuningSteps(): 0.02 s physics steps, 1/60 s frames), so turns
// keep their speed in degrees a second at any step, and are scaled by the time scale where said. A missing
// link is logged once and the step does nothing.

// Pushes `_rigidbody` along `directionGetter` with the force magnitude `speed` (or `speedGetter` when
// `byGetter`), times the time scale. FastStop zeroes the velocity.
class AddForceExecutor : public BaseTransformExecutor {
public:
    Ref<Rigidbody2D> _rigidbody;
    bool byGetter = false;
    float speed = 0;
    Ref<BaseFloatGetter> speedGetter;
    Ref<BaseDirectionGetter> directionGetter;

    void Execute() override;
    void FastStopExecute() override;

private:
    MissingLink missing_;
};

// Launches `_rigidbody` once, on activation, along `_transform`'s rotation at `speedComponent.speed`
// units per second, with no drag; nothing per step. FastStop zeroes the velocity.
class StraightBulletExecutor : public BaseTransformExecutor {
public:
    Ref<Speed> speedComponent;
    Ref<Rigidbody2D> _rigidbody;
    TransformRef _transform;

    void ActivateExecute() override;
    void FastStopExecute() override;

private:
    MissingLink missing_;
};

// Velocity = `directionGetter` (not normalised) x `speedComponent.speed` x time scale, every step.
class VelocityExecutor : public BaseTransformExecutor {
public:
    Ref<Rigidbody2D> _rigidbody;
    Ref<Speed> speedComponent;
    Ref<BaseDirectionGetter> directionGetter;

    void Execute() override;
    void FastStopExecute() override;

private:
    MissingLink missing_;
};

// Velocity = `direction` x `speed` x time scale, every step, both read from their holders.
class VelocityExecutor2 : public BaseTransformExecutor {
public:
    Ref<Rigidbody2D> _rigidbody;
    MyFloat speed;
    MyDirection direction;

    void Execute() override;
    void FastStopExecute() override;

private:
    MissingLink missing_;
};

// Keeps `objectTransform` on the transform `transformGetter` answers; holds still while it answers none.
class TargetPositionExecutor : public BaseTransformExecutor {
public:
    TransformRef objectTransform;
    Ref<BaseTransformGetter> transformGetter;

    void Execute() override;

private:
    MissingLink missing_;
};

// Sets `objectTransform`'s world rotation to `quaternionGetter`'s answer every step.
class AbsoluteRotationExecutor : public BaseTransformExecutor {
public:
    TransformRef objectTransform;
    Ref<BaseQuaternionGetter> quaternionGetter;

    void Execute() override;

private:
    MissingLink missing_;
};

// Turns `objectTransform` by `speed` degrees per step times the time scale (`speed` first read from
// `angleSpeedGetter` when `getAngleSpeedByAGetter`). With `randomStartRotation` activation starts it at
// a uniform random angle in [0, 360].
class RotateByAngleSpeedExecutor : public BaseTransformExecutor {
public:
    TransformRef objectTransform;
    bool randomStartRotation = false;
    bool getAngleSpeedByAGetter = false;
    float speed = 0;  // degrees per step
    Ref<BaseFloatGetter> angleSpeedGetter;

    void ActivateExecute() override;
    void Execute() override;

private:
    MissingLink missing_;
};

// Turns `objectTransform` towards `quaternionGetter`'s answer by at most `speedComponent.speed` degrees
// per step, the short way round.
class RotateTowardExecutor : public BaseTransformExecutor {
public:
    TransformRef objectTransform;
    Ref<Speed> speedComponent;
    Ref<BaseQuaternionGetter> quaternionGetter;

    void Execute() override;

private:
    MissingLink missing_;
};

// As RotateTowardExecutor with the turn limit read from `rotationSpeedGetter` each step.
class RotateTowardExecutor2 : public BaseTransformExecutor {
public:
    TransformRef objectTransform;
    Ref<BaseFloatGetter> rotationSpeedGetter;
    Ref<BaseQuaternionGetter> quaternionGetter;

    void Execute() override;

private:
    MissingLink missing_;
};

// `current` turned towards `target` by at most `maxDegrees` (z only; x and y of `current` are kept).
Rotation RotateTowards(Rotation current, Rotation target, float maxDegrees);
