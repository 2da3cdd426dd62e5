#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Template.h"

// Decides which item the next dropper carries, from what the player still lacks.
//
// In normal play every upgrade can be offered (at most one level above the missions cleared; the gun's
// rays three times as often). Outside normal play (survival, tutorial) the damage, rate and speed
// upgrades change nothing on the tank, whose numbers stay on level 0 there, so they are never offered:
// only the rays upgrade and the skills are.
class ItemManagerController : public MyBehaviour {
public:
    float spawnDropperFirstTime = 8;   // seconds from a wave's start to its first dropper attempt
    float spawnDropperDeltaTime = 15;  // seconds to the next attempt after a dropper was sent
    Prefab itemDropperPrefab;
    Prefab shieldItemPrefab, bombItemPrefab, tankSpeedItemPrefab, bulletRateItemPrefab, bulletRaysItemPrefab,
        bulletDamageItemPrefab;
    Prefab shieldSkillItemPrefab, missileSkillItemPrefab, extraMissileSkillItemPrefab, laserSkillItemPrefab,
        lightningSkillItemPrefab, explodeSkillItemPrefab;

    // The template of the item a new dropper should carry, or none when nothing is worth offering.
    virtual Prefab FindItemPrefab();
    // The candidates FindItemPrefab draws from (one entry per chance), for the current progress and mode.
    const std::vector<Prefab>& Candidates();

private:
    std::vector<Prefab> candidates_;
};
