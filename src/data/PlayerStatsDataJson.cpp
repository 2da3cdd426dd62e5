/*
 * Works out how high each upgrade or skill can go from the lengths of its tables, so that a level
 * within the answer has an entry in every non-empty table it uses.
 */
#include "data/PlayerStatsDataJson.h"

#include <algorithm>

namespace {
// The highest index every list covers, capped; 0 when one is empty.
template <class... L>
int LastIndex(int cap, const L&... lists) {
    // The shortest list decides: sizes 4 and 3 with cap 3 give 2. An empty list gives -1, raised
    // to 0.
    size_t n = std::min({lists.size()...});
    return std::max(0, std::min(cap, int(n) - 1));
}
}  // namespace

int PlayerStatsDataJson::MaxUpgradeLevel(Upgrade upgrade) const {
    const int cap = kUpgradeLevels - 1;
    switch (upgrade) {
        case Upgrade::BULLET_DAMAGE:
            return LastIndex(cap, bulletDamage);
        case Upgrade::BULLET_RAYS:
            return LastIndex(cap, bulletRays);
        case Upgrade::BULLET_RATE:
            return LastIndex(cap, bulletRate);
        case Upgrade::TANK_SPEED:
            return LastIndex(cap, tankSpeed);
    }
    return 0;
}

int PlayerStatsDataJson::MaxSkillLevel(int skill) const {
    const int cap = kSkillLevels - 1;
    switch (skill) {
        case 0:
            // No list limits this skill, so it reaches 3 even before the tables are loaded.
            return cap;
        case 1:
            return LastIndex(cap, missileDamage, missileRate);
        case 2:
            return LastIndex(cap, laserDamage);
        case 3:
            return LastIndex(cap, extraMissileDamage, extraMissileRate);
        case 4:
            return LastIndex(cap, lightningJumpTimes, lightningDamage);
        case 5:
            return LastIndex(cap, explodeDamage);
        default:
            // An unknown skill id gets no levels.
            return 0;
    }
}
