#pragma once

class GameObject;
class PoolManager;
class Scene;
class Transform;

// The player's side of the authored game: the tank with its weapons, input drivers and on-screen
// sticks, its projectiles and the twelve power-up items.
namespace PlayerTemplates {
constexpr const char* kBullet = "PlayerBullet";
constexpr const char* kMissile = "PlayerMissile";
constexpr const char* kExtraMissile = "PlayerExtraMissile";
constexpr const char* kLightning = "PlayerLightning";

// Item template names, in the item manager's order.
constexpr const char* kShieldItem = "Item-Shield";
constexpr const char* kBombItem = "Item-Bomb";
constexpr const char* kTankSpeedItem = "Item-TankSpeed";
constexpr const char* kBulletRateItem = "Item-BulletRate";
constexpr const char* kBulletRaysItem = "Item-BulletRays";
constexpr const char* kBulletDamageItem = "Item-BulletDamage";
constexpr const char* kShieldSkillItem = "Item-ShieldSkill";
constexpr const char* kMissileSkillItem = "Item-MissileSkill";
constexpr const char* kExtraMissileSkillItem = "Item-ExtraMissileSkill";
constexpr const char* kLaserSkillItem = "Item-LaserSkill";
constexpr const char* kLightningSkillItem = "Item-LightningSkill";
constexpr const char* kExplodeSkillItem = "Item-ExplodeSkill";

// Registers the projectile and item templates (again is harmless). Needs the effect templates.
void RegisterProjectiles();
void RegisterItems();
// Adds the pooled projectiles to the pool's list of templates made in advance.
void AddPoolInitInfos(PoolManager& pool);

// Builds the tank (tagged "Player") in `scene`, its sticks under `canvasRoot` (none: no sticks), its
// projectiles under `projectileParent`. Checks the authored values. Answers the tank's root.
GameObject* BuildTank(Scene& scene, Transform* canvasRoot, Transform* projectileParent);
// Builds the item manager with the twelve item templates.
GameObject* BuildItemManager(Scene& scene);
}  // namespace PlayerTemplates
