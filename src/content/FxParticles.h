#pragma once

#include "platform/Math.h"

class GameObject;
class ParticleSystem;

// The particle layers the effect templates are assembled from. Each builder adds one child object
// with a one-shot particle system to `root` and returns the system (for the template's lifetime list).
// `scale` is the size of the blast in world units (1: a small aircraft's explosion, about 1.6 units
// across). `delay` fires the layer's burst that many seconds into the effect; the system's duration
// covers it, so the particle lifetime rule still counts the whole effect.
namespace FxParticles {
// Sorting orders: smoke behind the fire, sparks and the flash in front, all above the aircraft.
constexpr int kSmokeOrder = 30;
constexpr int kRingOrder = 31;
constexpr int kFireOrder = 32;
constexpr int kDebrisOrder = 33;
constexpr int kSparkOrder = 34;
constexpr int kFlashOrder = 35;

struct Burst {
    float scale = 1;
    int count = 10;
    float delay = 0;
    Vector2 offset;  // local position of the layer

    Burst(float scale_, int count_, float delay_ = 0, Vector2 offset_ = {})
        : scale(scale_), count(count_), delay(delay_), offset(offset_) {}
};

// A white-hot glow that swells and fades in a fraction of a second (additive).
ParticleSystem* Flash(GameObject& root, const Burst& b, Color tint);
// Outlined cloud puffs thrown outwards: white-hot, then yellow, orange and red, ending as dark smoke.
ParticleSystem* Fireballs(GameObject& root, const Burst& b);
// Grey puffs that rise, swell and thin out after the fire.
ParticleSystem* Smoke(GameObject& root, const Burst& b, Color light, Color dark, float lifetime);
// Bright streaks flying out under gravity (additive).
ParticleSystem* Sparks(GameObject& root, const Burst& b, Color head, Color tail);
// Tumbling dark shards that fall.
ParticleSystem* Debris(GameObject& root, const Burst& b);
// One ring racing outwards.
ParticleSystem* Ring(GameObject& root, const Burst& b, Color tint);
// Soft dust thrown up and sideways from the ground.
ParticleSystem* Dust(GameObject& root, const Burst& b, Color light, Color dark);
}  // namespace FxParticles
