#pragma once

#include "platform/Math.h"
#include "platform/Transform.h"

// A rotation as Euler angles in degrees. Only z turns the 2D pose; x and y are carried along, the way a
// transform keeps them.
struct Rotation {
    Vector3 eulerAngles;

    constexpr Rotation() = default;
    constexpr explicit Rotation(Vector3 euler) : eulerAngles(euler) {}
    static constexpr Rotation Euler(float x, float y, float z) { return Rotation(Vector3{x, y, z}); }
    static constexpr Rotation AboutZ(float z) { return Rotation(Vector3{0, 0, z}); }
    // The transform's world rotation.
    static Rotation Of(const Transform& t) { return Rotation(t.eulerAngles()); }

    constexpr float z() const { return eulerAngles.z; }
    // Makes this the transform's world rotation.
    void ApplyTo(Transform& t) const { t.SetEulerAngles(eulerAngles); }
    constexpr bool operator==(const Rotation&) const = default;
};
