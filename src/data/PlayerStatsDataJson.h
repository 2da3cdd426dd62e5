#pragma once

#include <vector>

// The tank's upgrade tables, read from config/player.json. Upgrade lists are indexed by an upgrade
// level 0..4 (at least kUpgradeLevels entries); skill lists by a skill level 1..3 (at least
// kSkillLevels entries, index 0 unused).
struct PlayerStatsDataJson {
    static constexpr int kUpgradeLevels = 5;
    static constexpr int kSkillLevels = 4;

    std::vector<float> bulletDamage;   // damage of one gun bullet
    std::vector<int> bulletRays;       // parallel rays of the gun's fan
    std::vector<float> bulletRate;     // seconds between gun volleys
    std::vector<float> tankSpeed;      // the tank's movement speed
    std::vector<float> missileDamage;  // damage of one missile
    std::vector<float> missileRate;    // seconds between missile volleys
    std::vector<float> laserDamage;    // laser damage
    std::vector<float> extraMissileDamage;
    std::vector<float> extraMissileRate;    // seconds between extra-missile volleys
    std::vector<float> lightningJumpTimes;  // further enemies one bolt jumps to
    std::vector<float> lightningDamage;
    std::vector<float> explodeDamage;  // damage of the explode orb
    float megaLaserDamage = 0;         // damage per second of the beam's contact with a boss
    int megaLaserMaxPart = 0;          // parts to collect before the mega laser is ready

    template <class V>
    void Fields(V& v) {
        v("bulletDamage", bulletDamage);
        v("bulletRays", bulletRays);
        v("bulletRate", bulletRate);
        v("tankSpeed", tankSpeed);
        v("missileDamage", missileDamage);
        v("missileRate", missileRate);
        v("laserDamage", laserDamage);
        v("extraMissileDamage", extraMissileDamage);
        v("extraMissileRate", extraMissileRate);
        v("lightningJumpTimes", lightningJumpTimes);
        v("lightningDamage", lightningDamage);
        v("explodeDamage", explodeDamage);
        v("megaLaserDamage", megaLaserDamage);
        v("megaLaserMaxPart", megaLaserMaxPart);
    }
    bool operator==(const PlayerStatsDataJson&) const = default;

    enum class Upgrade { BULLET_DAMAGE, BULLET_RAYS, BULLET_RATE, TANK_SPEED };
    // Highest level the upgrade's table covers (at most 4; 0 for an empty table).
    int MaxUpgradeLevel(Upgrade upgrade) const;
    // Highest level skill `skill` (0 shield orb .. 5 explode) can take given its tables (at most 3).
    // The shield orb has no table; 0 for an empty table.
    int MaxSkillLevel(int skill) const;
};
