#pragma once

// Every physics layer the game uses, in one place so that no two sides share a number. Everything else
// stays on Default. The tank's projectiles do not touch one another nor the tank, and the laser's ray
// passes over the tank, its projectiles, the items and the screen borders, so it stops only at what it
// can hit. Enemies and their projectiles never touch each other (EnemyKit::SetUpLayers).
namespace GameLayers {
constexpr int kEnemy = 8;          // enemies and bosses
constexpr int kEnemyBullet = 9;    // their projectiles
constexpr int kPlayer = 12;        // the tank
constexpr int kPlayerWeapon = 13;  // bullets, missiles, bolts, the beams
constexpr int kItem = 14;          // power-ups
constexpr int kBorder = 15;        // the screen borders
// Names the layers and sets their collision matrix (again is harmless).
void Register();
// What a player beam may hit.
int PlayerBeamMask();
}  // namespace GameLayers
