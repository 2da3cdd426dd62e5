#pragma once

// Static facade that re-applies the tank's numbers and skill decorations from the working progress
// (the lookups themselves are the statistics controller's), and sets the shield.
class PlayerStat {
public:
    // Bullet damage, rate, rays, tank speed, then the six skills' numbers, in that order.
    static void UpdateTankStat();
    // Missile, laser, extra-missile, lightning and explode decorations, in that order.
    static void UpdateSprites();
    // Stores `n` shield points in the working progress and colours the bubble to match.
    static void SetShield(int n);
};
