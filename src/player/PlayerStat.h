#pragma once

// Static facade that re-applies the tank's numbers and skill decorations from the working progress
// (the lookups themselves are the statistics controller's).
class PlayerStat {
  public:
    // Bullet damage, rate, rays, tank speed, then the six skills' numbers, in that order.
    static void UpdateTankStat();
    // Missile, laser, extra-missile, lightning and explode decorations, in that order.
    static void UpdateSprites();
};
