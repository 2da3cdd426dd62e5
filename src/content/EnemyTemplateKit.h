#pragma once

#include "content/GameLayers.h"

#include <initializer_list>
#include <vector>

#include "platform/Math.h"
#include "platform/Template.h"

class Animator;
class BaseQuaternionGetter;
class Instantiator;
class TransformController;
class Transform;
class DestroyExecutor;
class DestroySystem;
class GameObject;
class Health;
class NormalEnemyController;
class NormalEnemyReuse;
class ParticleSystem;
class RedSpriteFXExecutor;
class Rigidbody2D;
class Score;
class Sound;
class Speed;
class SpawnerController;
class SpriteRenderer;
class TakeDamageSystem;
class TriggerSystem;
class BoxCollider2D;
class Collider2D;

// The building blocks every enemy and enemy projectile template is assembled from.
namespace EnemyKit {
// Physics layers: enemies and their projectiles never touch each other, so crowded waves cost no
// contact pairs among themselves.
constexpr int kEnemyLayer = GameLayers::kEnemy;
constexpr int kEnemyBulletLayer = GameLayers::kEnemyBullet;
void SetUpLayers();

// Sorting orders: ground units behind aircraft, projectiles above every enemy.
constexpr int kGroundOrder = 20;
constexpr int kAirOrder = 30;
constexpr int kBulletOrder = 45;

GameObject* Child(GameObject& parent, const char* name, Vector3 local = {});
SpriteRenderer* Picture(GameObject& parent, const char* name, const char* sprite, int order,
                        Vector3 local = {});
// A registered sound by name, or none without an audio manager.
Sound* FindSound(const char* name);

// A looping Animator clip on `animator` driving one property of a child (path) through the given
// (time, value) keys; the last key's time is the clip's length.
void Loop(Animator& animator, const char* clip, const char* path, int property,
          std::initializer_list<Vector2> keys);
// Adds the "left" and "right" flags (and a looping default clip) so a kind's SetBool calls land.
void FacingFlags(Animator& animator);

// A spinning part: turns `degreesPerStep` every physics step.
void Spin(GameObject& part, float degreesPerStep);

// A flip-book of two or more sprite frames on `renderer`'s object, `seconds` per lap.
Animator* Flipbook(SpriteRenderer& renderer, std::initializer_list<const char*> frames, float seconds);

// The parts every normal enemy shares. `look` is the main picture (hit flash); `explosion` the effect
// template of its death and `deathSound` its sound.
struct EnemyDef {
    float health = 30;
    int score = 100;  // kept when enemies.json has no entry for the template
    float x = 1;      // half-width margin
    float removalMargin = 1;
    Vector2 collider{1, 0.6f};
    Vector2 colliderOffset{};
    const char* explosion = nullptr;
    const char* deathSound = "explosionSmall";
    bool groundUnit = false;
};
struct EnemyParts {
    NormalEnemyController* controller = nullptr;
    Health* health = nullptr;
    TakeDamageSystem* damage = nullptr;
    DestroySystem* destroySystem = nullptr;
    DestroyExecutor* die = nullptr;      // death with score and kill count
    DestroyExecutor* crash = nullptr;    // death by ramming the tank: effects, no reward
    DestroyExecutor* outZone = nullptr;  // silent removal
    NormalEnemyReuse* reuse = nullptr;
    TriggerSystem* triggers = nullptr;
    Rigidbody2D* body = nullptr;
    BoxCollider2D* collider = nullptr;
    RedSpriteFXExecutor* flash = nullptr;
};
EnemyParts NormalEnemy(GameObject& root, NormalEnemyController& controller, SpriteRenderer* look,
                       const EnemyDef& def);
// On contact with the tank: an ordinary hit (or a kill outright), then the enemy's crash.
void RamsTank(EnemyParts& parts, bool killsOutright, bool crashes);

// An enemy gun: spawner, volley sequence, fan pattern and pooled instantiator on a muzzle child. The
// muzzle aims at the tank before each volley unless `aimExecutor` is given.
struct GunDef {
    const char* bullet = nullptr;
    Vector3 muzzle{};
    float rate = 2;
    float jitter = 0.4f;
    int volleys = 1;
    float shift = 0.15f;
    int rays = 1;
    float spread = 12;
    float aimSpread = 6;
    bool aimAtTank = true;
    float fixedAngle = -90;  // when not aiming: the shots' angle
    const char* sound = "enemyShot";
};
SpawnerController* Gun(GameObject& root, const char* name, const GunDef& def);
// The muzzle object of a gun made by Gun.
GameObject* MuzzleOf(SpawnerController& gun);

// Turns `root` toward `heading` by at most `turnRate` degrees per physics step; answers the stepping
// controller (to switch the steering off or gate it).
TransformController* Steer(GameObject& root, BaseQuaternionGetter* heading, float turnRate);
// Sets `body`'s velocity every step along the x axis of `nose` (the root's own when none) at `speed`.
void FlyAlong(GameObject& root, Rigidbody2D* body, Transform* nose, Speed* speed);
// An instantiator on `at` that takes `prefab` from the pool under the enemy-bullet parent, for `owner`.
Instantiator* BulletMaker(GameObject& at, const char* prefab, GameObject* owner);

// A soft particle trail (exhaust, dust) under `parent`, left to fade by the destroy system when the
// owner dies. Answers the particle system.
ParticleSystem* ExhaustTrail(GameObject& parent, DestroySystem& destroySystem, Vector3 local, Color from,
                             Color to, float size, float rate);
}  // namespace EnemyKit
