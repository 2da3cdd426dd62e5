#include "player/GunLead.h"

#include <cmath>

namespace GunLead {

bool InterceptTime(Vector2 offset, Vector2 velocity, float bulletSpeed, float muzzle, float& time) {
    // (v.v - s^2) t^2 + 2 (r.v - m s) t + (r.r - m^2) = 0, from squaring both sides (both are >= 0).
    const float a = velocity.x * velocity.x + velocity.y * velocity.y - bulletSpeed * bulletSpeed;
    const float b = 2 * (offset.x * velocity.x + offset.y * velocity.y - muzzle * bulletSpeed);
    const float c = offset.x * offset.x + offset.y * offset.y - muzzle * muzzle;
    if (c <= 0) {
        // Within the barrel's reach: the bullet is there as it leaves.
        time = 0;
        return true;
    }
    if (std::fabs(a) < 1e-6f) {
        // As fast as the bullet: one meeting, if it comes towards the gun fast enough.
        if (b >= 0) return false;
        time = -c / b;
        return true;
    }
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    const float root = std::sqrt(disc);
    const float t1 = (-b - root) / (2 * a), t2 = (-b + root) / (2 * a);
    // With a slower target (a < 0) the roots have opposite signs and the positive one is the meeting; a
    // faster one may be met twice, the first time counting.
    const float lo = std::fmin(t1, t2), hi = std::fmax(t1, t2);
    if (lo >= 0) {
        time = lo;
    } else if (hi >= 0) {
        time = hi;
    } else {
        return false;
    }
    return true;
}

Vector2 DirectionForFan(Vector2 wanted, int rays, float spacing, float spareTowardsX) {
    if (rays <= 0 || rays % 2 == 1) return wanted;
    // Turned clockwise by half a spacing, the bullet just left of the barrel's line flies along `wanted`
    // and the fan leans clockwise, towards +x for an upward shot; the other way round anticlockwise.
    float turn = (spareTowardsX > 0 ? -0.5f : 0.5f) * spacing * Mathf::Deg2Rad;
    float c = std::cos(turn), s = std::sin(turn);
    return {wanted.x * c - wanted.y * s, wanted.x * s + wanted.y * c};
}

}  // namespace GunLead
