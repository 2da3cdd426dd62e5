#pragma once

// The boss templates, registered under the names the levels file uses ("Boss-Blimp", "Boss-Airship",
// "Boss-GunTank", "Boss-Helicopter", "Boss-Ship"), with the projectiles they fire.
namespace BossTemplates {
// The projectiles several bosses share.
constexpr const char* kBullet = "Boss-Bullet";
constexpr const char* kCannonShell = "Boss-Cannon-Shell";
constexpr const char* kLobShell = "Boss-Lob-Shell";
constexpr const char* kMissile = "Boss-Missile";
constexpr const char* kBomb = "Boss-Bomb";

void RegisterAll();
void RegisterProjectiles();
void RegisterBlimp();
void RegisterGunTank();
void RegisterHelicopter();
void RegisterShip();
void RegisterAirship();
void RegisterWrecker();
void RegisterOctopus();
void RegisterWorm();
void RegisterJumper();
void RegisterFinal();
}  // namespace BossTemplates
