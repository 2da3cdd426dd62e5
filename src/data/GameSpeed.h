#pragma once

// The speeds the game speed assist offers, in percent of full speed, fastest first.
namespace GameSpeed {
inline constexpr int kFull = 100;
inline constexpr int kChoices[] = {kFull, 80, 60};

// The offered speed nearest to `percent` (the faster one of two as near).
constexpr int Nearest(int percent) {
    // Distances in 64 bits: a stored value may be any int, and 100 - INT_MIN overflows an int.
    auto distance = [percent](int speed) {
        const long long d = (long long)speed - percent;
        return d < 0 ? -d : d;
    };
    int nearest = kChoices[0];
    for (int speed : kChoices)
        if (distance(speed) < distance(nearest)) nearest = speed;
    return nearest;
}
}  // namespace GameSpeed
