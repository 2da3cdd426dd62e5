#pragma once

#include "platform/Math.h"

class DestroySystem;
class GameObject;
class PoolManager;

// The game's effect templates: explosions, hit sparks, smoke, dust, the black hole, sprite effects and
// the floating texts. All but the two ground-level smoke effects are pooled. Register them once at
// start-up (again is harmless); the names below are the template names.
namespace EffectTemplates {
// Explosions, from a bullet or small aircraft up to a boss's final blast.
constexpr const char* kExplosionSmall = "ExplosionSmallFX";
constexpr const char* kExplosionMedium = "ExplosionMediumFX";
constexpr const char* kExplosionBig = "ExplosionBigFX";
constexpr const char* kBossMiniExplode =
    "BossMiniExplodeFX";  // the game controller's miniBossExplodeFXPrefab
constexpr const char* kBossFinalExplode =
    "BossFinalExplodeFX";  // the game controller's finalBossExplodeFXPrefab
// A chain of small blasts around a point for a second (MultipleParticleFX_PoolReuse).
constexpr const char* kChainExplosion = "ChainExplosionFX";
// Hits.
constexpr const char* kHitSpark = "HitSparkFX";    // a bullet on an enemy: warm sparks
constexpr const char* kEnergyHit = "EnergyHitFX";  // laser and lightning: electric sparks
constexpr const char* kHitBurst = "HitBurstFX";    // a cartoon burst picture (flip-book)
constexpr const char* kMuzzleFlash = "MuzzleFlashFX";
constexpr const char* kPickupSparkle = "PickupSparkleFX";
// Smoke and dust.
constexpr const char* kSmokePuff = "SmokePuffFX";  // pooled
constexpr const char* kBombSmoke = "BombSmokeFX";  // not pooled: drifts with the backgrounds
constexpr const char* kHitGround = "HitGroundFX";  // not pooled: dust riding with the ground
constexpr const char* kBlackHole = "BlackHoleFX";
// Floating texts (TextMeshFloatingController).
constexpr const char* kFloatingScore = "FloatingScore";  // the game controller's floatingScorePrefab
constexpr const char* kPlayerFloatingText =
    "PlayerFloatingText";  // the game controller's playerFloatingTextPrefab

// Registers every template above.
void RegisterAll();
// Adds the pooled effects to the pool's list of templates to create in advance, with their sizes.
void AddPoolInitInfos(PoolManager& pool);

// Trails for projectiles, built into a projectile template under its root and linked to its destroy
// system, which leaves them behind to fade when the projectile dies. `local` is the trail's place on
// the projectile (its tail).
// A smoke trail of soft puffs (TrailFXController), for missiles.
GameObject* AddSmokeTrail(GameObject& projectile, DestroySystem& destroySystem, Vector3 local);
// A bright streak (TrailRendererController), for fast bullets.
GameObject* AddStreakTrail(GameObject& projectile, DestroySystem& destroySystem, Vector3 local, Color head);
}  // namespace EffectTemplates
