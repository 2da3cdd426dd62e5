#pragma once

// The speeds the game speed assist offers, in percent of full speed, fastest first.
namespace GameSpeed {
inline constexpr int kFull = 100;
inline constexpr int kChoices[] = {kFull, 80, 60};

// The offered speed nearest to `percent` (the faster one of two as near).
constexpr int Nearest(int percent) {
    int nearest = kChoices[0];
    for (int speed : kChoices) {
        int d = speed > percent ? speed - percent : percent - speed;
        int best = nearest > percent ? nearest - percent : percent - nearest;
        if (d < best) nearest = speed;
    }
    return nearest;
}
}  // namespace GameSpeed
