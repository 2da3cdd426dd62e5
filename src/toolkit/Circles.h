#pragma once

#include <cmath>

#include "platform/Math.h"

// Points on a circle around a centre; angles in degrees counter-clockwise from +x.
struct Circles {
    static float x(float angle, float range) { return std::cos(angle * 0.017453292f) * range; }
    static float y(float angle, float range) { return std::sin(angle * 0.017453292f) * range; }
    static Vector2 CalculatePosition(Vector2 rootPosition, float angle, float range) {
        return rootPosition + Vector2{x(angle, range), y(angle, range)};
    }
};
