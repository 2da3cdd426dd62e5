#pragma once

// The physics layers of the tank's side. Everything else stays on Default. The tank's projectiles do
// not touch one another nor the tank, and the laser's ray passes over the tank, its projectiles, the
// items and the screen borders, so it stops only at what it can hit.
namespace GameLayers {
constexpr int kPlayer = 8;        // the tank
constexpr int kPlayerWeapon = 9;  // bullets, missiles, bolts, the beams
constexpr int kItem = 10;         // power-ups
constexpr int kBorder = 11;       // the screen borders
// Names the layers and sets their collision matrix (again is harmless).
void Register();
// What a player beam may hit.
int PlayerBeamMask();
}  // namespace GameLayers
