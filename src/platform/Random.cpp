/*
 * Holds one global state that each draw advances, so an added or dropped draw shifts all later
 * results of a seeded run. Nothing locks it.
 */
#include "platform/Random.h"

namespace {
uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};

uint32_t rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Advances x through the reference, so two calls in a row give InitState different halves.
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t a = splitmix(seed), b = splitmix(seed);
    s[0] = uint32_t(a);
    s[1] = uint32_t(a >> 32);
    s[2] = uint32_t(b);
    s[3] = uint32_t(b >> 32);
    // An all-zero state would yield only zeros forever, since shifts and xors cannot leave it.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

uint32_t Random::NextUInt() {
    uint32_t result = rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

float Random::value() {
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    return float(NextUInt() >> 8) / float((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    // Returns without drawing, so an empty range does not advance the generator.
    if (max <= min) return min;
    // Widened because max - min can overflow int. Range(3, 7) has span 4; a draw of 10 leaves 2
    // and gives 5.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(NextUInt() % span));
}

uint64_t Random::Fingerprint() {
    return (uint64_t(s[0]) << 32 | s[1]) ^ (uint64_t(s[2]) << 32 | s[3]) * 0x9E3779B97F4A7C15ull;
}
