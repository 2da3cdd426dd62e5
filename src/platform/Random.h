#pragma once

#include <cstdint>

// The game's one random generator (xoshiro128**), seeded once so a headless run with the same seed
// and inputs replays frame for frame. Float ranges include both ends; integer ranges exclude the upper end.
namespace Random {
void InitState(uint64_t seed);
uint32_t NextUInt();
// A float in [min, max], both ends included.
float Range(float min, float max);
// An integer in [min, max); answers min when max <= min.
int Range(int min, int max);
// A float in [0, 1].
float value();
// The generator's state folded into 64 bits (replays compare it).
uint64_t Fingerprint();
}  // namespace Random
