#pragma once

#include <functional>
#include <string>

#include "bosses/BossController.h"
#include "level/Instantiator.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Template.h"

class Health;
class InstantiateTypeSingle;
class Instantiator;
class Rigidbody2D;
class SpawnerController;
class SpriteRenderer;
class TakeDamageSystem;
class WaveInstantiator;

// Building blocks shared by the boss templates: the body every boss has, pictures, guns, destructible
// parts and the pooled enemy projectiles they fire.
namespace BossKit {

// Sorting orders: bosses draw above the backgrounds and normal enemies, their shots above them.
constexpr int kBodyOrder = 40;
constexpr int kProjectileOrder = 60;

// A sprite on a child object of `parent`.
SpriteRenderer* Picture(GameObject& parent, const std::string& name, const char* sprite, Vector3 local,
                        int order, float angle = 0);

// What MakeBody wires up.
struct Body {
    BossController* boss = nullptr;
    Health* health = nullptr;
    TakeDamageSystem* damage = nullptr;
    SpriteRenderer* sprite = nullptr;  // the main picture, flashed on hits
};

// The common boss body on `root`: tag "Enemy", the main trigger collider of `hitSize`, health (the
// template's value until the tier's row is written), its maximum for the health bar, damage with the
// hit flash, the death sequence as its destroy step, the level list, the score it awards, the die step
// that removes the boss, and a small-explosion area of `explodeSize`.
Body MakeBody(GameObject& root, BossController* boss, const char* sprite, Vector2 hitSize,
              Vector2 explodeSize, float health, int score);

// A destructible part on a child of `root`: its own trigger collider, health, hit flash and a death
// that leaves a medium explosion and hides the part. Listed in the boss's parts.
BossPartController* MakePart(GameObject& root, BossController* boss, const std::string& name,
                             const char* sprite, Vector3 local, Vector2 hitSize, float health, int order);

// A gun (spawner, volley sequence, pattern, instantiator) on a child of `parent`, aimed at `angle`,
// firing `projectile` into the game controller's enemy-bullet parent.
template <class Pattern>
struct Gun {
    GameObject* object = nullptr;
    SpawnerController* spawner = nullptr;
    WaveInstantiator* sequence = nullptr;
    Pattern* pattern = nullptr;
    Instantiator* instantiator = nullptr;
};
template <class Pattern>
Gun<Pattern> MakeGun(GameObject& parent, const std::string& name, Vector3 local, float angle,
                     const Prefab& projectile);

// How a projectile template moves once fired.
struct ProjectileLook {
    const char* sprite = "bosses/blimp_bullet";
    float radius = 0.12f;
    float maxLifeTime = 10;
    // The hit takes the tank's life outright (big bombs, the worst shells) rather than a shield point.
    bool dieImmediately = false;
    // The effect left when the projectile hits the tank or is cleared.
    const char* fx = "ExplosionSmallFX";
};
// Registers a pooled enemy projectile `name`: listed in the level, hurts the tank on contact, removed
// when it leaves the screen, after maxLifeTime, or when the level clears it. `extra` adds the
// projectile's movement (its start execution and movers) to the root.
void RegisterProjectile(const std::string& name, const ProjectileLook& look,
                        std::function<void(GameObject& root, Rigidbody2D& body)> extra);

// The boss's death pose (BossDeathPose): tip-over, spin and sink over its death sequence.
void DeathPose(GameObject& root, BossController* boss, float tilt, float spin, float sink);

// The plain start of a projectile: launched along its rotation at `speed` units per second.
void Straight(GameObject& root, Rigidbody2D& body, float speed);

}  // namespace BossKit
