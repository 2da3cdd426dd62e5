#pragma once

// Tuning values of the player's tank and its weapons, set on the tank's and the projectiles'
// templates. The numbers the upgrade tables give (damages, gun and missile intervals, rays, speed)
// come from config/player.json instead; docs/balance.md lists both.
namespace TankValues {
// Where the tank drives: the height of its centre above the screen's bottom edge.
constexpr float kGroundHeight = 1.1f;
constexpr float kBodyDrag = 3;  // glide after the drive-in
constexpr float kSideDistance = 0.9f;
constexpr float kSideBand = 1.2f;
// Degrees per second the gun turns towards the aim: a quarter turn in an eighth of a second.
constexpr float kGunTurnSpeed = 720;

// Main gun.
constexpr float kBulletSpeed = 19;
constexpr float kMuzzleLength = 0.95f;  // from the gun's pivot to where its bullets appear
constexpr float kGunFanSpacing = 7;     // degrees between the fan's bullets
// Missiles: two per volley from the rear rack, turning at most kMissileTurn degrees per physics step.
constexpr float kMissileSpeed = 9;
constexpr float kMissileTurn = 4.5f;
// Extra missiles fly straight, side by side (one per skill level).
constexpr float kExtraMissileSpeed = 13;
constexpr float kExtraMissileSpacing = 0.42f;
// Lightning: one bolt every kLightningRate seconds that homes hard on its targets.
constexpr float kLightningRate = 1.5f;
constexpr float kLightningSpeed = 15;
constexpr float kLightningTurn = 16;  // degrees per physics step
// Laser: pulses of kLaserPulse seconds (firing half of each), a hit every kLaserHitInterval.
constexpr float kLaserPulse = 1.2f;
constexpr float kLaserHitInterval = 0.15f;
constexpr float kLaserWidth = 0.36f;
constexpr float kLaserScrollSpeed = 4;
// The bomb's white flash: a short pulse, play stays in view.
constexpr float kBombFlashTime = 0.25f;
}  // namespace TankValues
