#pragma once

#include "components/BaseDirectionGetter.h"
#include "components/BaseFloatGetter.h"
#include "components/BaseQuaternionGetter.h"
#include "components/BaseTransformGetter.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/Rotation.h"
#include "toolkit/TransformRef.h"

// Value holders embedded by value in components: each field is either a literal or read from a getter
// at the moment of use. With `byGetter` set but no getter the literal (or random) value is used.

// A number: the getter's, or a fresh uniform draw in [_float, _floatMax] at every read when `random`, or
// `_float`.
struct MyFloat {
    float _float = 0;
    float _floatMax = 0;
    bool random = false;
    Ref<BaseFloatGetter> getter;
    bool byGetter = false;

    float value() const;
    void SetValue(float v) { _float = v; }
    // Stores `g` and reads from it from now on when it is set.
    void SetGetter(BaseFloatGetter* g) {
        getter = g;
        byGetter = g != nullptr;
    }
};

// A 2D direction: the getter's, or `_direction`.
struct MyDirection {
    Vector2 _direction;
    Ref<BaseDirectionGetter> getter;
    bool byGetter = false;

    Vector2 value() const;
    Vector3 value3() const {
        Vector2 v = value();
        return {v.x, v.y, 0};
    }
    void SetValue(Vector2 v) { _direction = v; }
    // Keeps x and y of `v`.
    void SetValue3(Vector3 v) { _direction = {v.x, v.y}; }
    void SetGetter(BaseDirectionGetter* g) {
        getter = g;
        byGetter = g != nullptr;
    }
};

// A rotation: the getter's, or the rotation by a fresh uniform angle in [_angle, _angleMax] at every read
// when `random`, or by `_angle` (degrees).
struct MyQuaternion {
    float _angle = 0;
    float _angleMax = 0;
    bool random = false;
    Ref<BaseQuaternionGetter> getter;
    bool byGetter = false;

    Rotation value() const;
    // Keeps the rotation's z angle.
    void SetValue(Rotation r) { _angle = r.z(); }
    void SetGetter(BaseQuaternionGetter* g) {
        getter = g;
        byGetter = g != nullptr;
    }
};

// A transform: the getter's, or `_transform`. The answer is for the current frame.
struct MyTransform {
    TransformRef _transform;
    Ref<BaseTransformGetter> getter;
    bool byGetter = false;

    Transform* value() const;
    void SetValue(Transform* t) { _transform = t; }
    void SetGetter(BaseTransformGetter* g) {
        getter = g;
        byGetter = g != nullptr;
    }
    // True when the chosen source is missing: `byGetter` without a getter, or no getter wanted and no
    // `_transform`.
    bool CoolValidate() const { return byGetter ? !getter : !_transform; }
};
