#pragma once

class PoolManager;

// The templates of everything that attacks the tank: the normal enemies, named as the configuration
// files name them, and the enemy projectiles. All are pooled except the item dropper, which the level
// clones. Register them once at start-up (again is harmless).
namespace EnemyTemplates {
// Normal enemies (the `id` of wave groups and the `name` of enemies.json entries).
constexpr const char* kFighter = "Enemy-Fighter";
constexpr const char* kHelicopter = "Enemy-Helicopter";
constexpr const char* kTank = "Enemy-Tank";
constexpr const char* kStrafer = "Enemy-Strafer";
constexpr const char* kCruiseMissile = "Enemy-Cruise-Missile";
constexpr const char* kBomber = "Enemy-Bomber";
constexpr const char* kDozer = "Enemy-Dozer";
constexpr const char* kJetShield = "Enemy-Jet-Shield";
constexpr const char* kBlimp = "Enemy-Blimp";
constexpr const char* kBigMissile = "Enemy-Big-Missile";
constexpr const char* kItemDropper = "Enemy-Item-Dropper";
constexpr const char* kEnemies[] = {kFighter, kHelicopter, kTank,  kStrafer,    kCruiseMissile, kBomber,
                                    kDozer,   kJetShield,  kBlimp, kBigMissile, kItemDropper};

// Enemy projectiles (what the guns of enemies and bosses fire).
constexpr const char* kRoundBullet = "EnemyRoundBullet";
constexpr const char* kTankShell = "EnemyTankShell";
constexpr const char* kBomb = "EnemyBomb";
constexpr const char* kHomingBomb = "EnemyHomingBomb";
constexpr const char* kMissile = "EnemyMissile";
constexpr const char* kBigBomb = "EnemyBigBomb";
constexpr const char* kDeltaBomb = "EnemyDeltaBomb";
constexpr const char* kDeltaBurst = "EnemyDeltaBurstBullet";
constexpr const char* kSatelliteLightning = "EnemySatelliteLightning";
constexpr const char* kProjectiles[] = {kRoundBullet, kTankShell, kBomb,       kHomingBomb,        kMissile,
                                        kBigBomb,     kDeltaBomb, kDeltaBurst, kSatelliteLightning};

// Registers every template above (and the physics layers they use).
void RegisterAll();
// Adds the pooled ones to the pool's list of templates to create in advance.
void AddPoolInitInfos(PoolManager& pool);

// The groups, registered together by RegisterAll.
void RegisterProjectileTemplates();
void RegisterFlightTemplates();
void RegisterGroundTemplates();
}  // namespace EnemyTemplates
