#pragma once

#include "components/BaseTransformGetter.h"
#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "toolkit/TransformRef.h"

class Joystick;

// Answers a 2D direction, not normalised unless said. The base answers the zero vector.
class BaseDirectionGetter : public MyBehaviour {
public:
    virtual Vector2 Get() { return {}; }
};

// The world position (x, y) of the earliest touch still down (else the first one), through the main camera.
// Asked with no touch on the screen (its users ask only while touched) it logs and answers the last position
// it saw.
class TouchPositionGetter : public MyBehaviour {
public:
    Vector2 Get();

private:
    Vector2 last_;
    MissingLink missing_;
};

// The direction of `_transform`'s world rotation: (cos a, sin a).
class AsTransformDirectionGetter : public BaseDirectionGetter {
public:
    TransformRef _transform;

    Vector2 Get() override;

private:
    MissingLink missing_;
};

// A uniform random point inside the unit circle, times `magnitude` when `customMagnitude` is set.
class CircularRandomDirectionGetter : public BaseDirectionGetter {
public:
    bool customMagnitude = false;
    float magnitude = 1;

    Vector2 Get() override;
};

// x and y each uniform in [-1, 1], times `magnitude` when `customMagnitude` is set.
class RandomDirectionGetter : public BaseDirectionGetter {
public:
    bool customMagnitude = false;
    float magnitude = 1;

    Vector2 Get() override;
};

// From `objectTransform` to the target: `targetTransformGetter` when `byGetter` is set, else `target`.
// Without an object or a target it logs and answers the zero vector.
class ToTargetDirectionGetter : public BaseDirectionGetter {
public:
    TransformRef objectTransform;
    TransformRef target;
    Ref<BaseTransformGetter> targetTransformGetter;
    bool byGetter = false;

    Vector2 Get() override;

private:
    MissingLink missing_;
};

// From `objectTransform` to the first touch.
class ToTouchDirectionGetter : public BaseDirectionGetter {
public:
    TransformRef objectTransform;
    Ref<TouchPositionGetter> touchPositionGetter;

    Vector2 Get() override;

private:
    MissingLink missing_;
};

// The on-screen joystick's deflection (each axis snapped when the stick's snap option for it is on), plus
// the "Horizontal" and "Vertical" input axes (keys, gamepad). Without a joystick it logs and answers the
// axes alone.
class JoystickDirectionGetter : public BaseDirectionGetter {
public:
    Ref<Joystick> joystick;

    Vector2 Get() override;

private:
    MissingLink missing_;
};
