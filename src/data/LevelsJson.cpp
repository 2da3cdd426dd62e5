/*
 * Derives spawn timing and enemy counts from the wave records. Quantity and GroupLength hold the
 * survival rule, and the other wave methods build on them.
 */
#include "data/LevelsJson.h"

#include <algorithm>

// A qty of 3 sends 5 in survival; over 10 seconds, doubled to 20, the gap stays 5 seconds.
int AircraftJson::Quantity(bool survival) const {
    int q = std::max(qty, 1);
    return survival ? 2 * q - 1 : q;
}

float WaveJson::GroupLength(bool survival) const {
    return survival ? 2 * length : length;
}

float WaveJson::SpawnInterval(int group, bool survival) const {
    if (group < 0 || group >= int(aircrafts.size())) return 0;
    int q = aircrafts[size_t(group)].Quantity(survival);
    // A single enemy has no gap, and this avoids dividing by zero.
    return q <= 1 ? 0 : GroupLength(survival) / float(q - 1);
}

float WaveJson::SpawnTime(int group, int k, bool survival) const {
    return float(k) * SpawnInterval(group, survival);
}

// A wave without groups lasts 0 seconds.
float WaveJson::Duration(bool survival) const {
    float d = 0;
    for (int i = 0; i < int(aircrafts.size()); ++i) {
        int q = aircrafts[size_t(i)].Quantity(survival);
        d = std::max(d, SpawnTime(i, q - 1, survival));
    }
    return d;
}

int WaveJson::EnemyCount(bool survival) const {
    int n = 0;
    for (const AircraftJson& a : aircrafts) n += a.Quantity(survival);
    return n;
}

LevelJson LevelsJson::AllWaves() const {
    LevelJson all;
    for (const LevelJson& level : levels)
        all.waves.insert(all.waves.end(), level.waves.begin(), level.waves.end());
    return all;
}
