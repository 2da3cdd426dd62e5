#pragma once

#include "core/MyBehaviour.h"
#include "platform/Template.h"

// Chooses which item the next dropper carries and how often droppers come.
class ItemManagerController : public MyBehaviour {
public:
    // Seconds from a wave's start to its first dropper attempt, and to the next one after a dropper left.
    float spawnDropperFirstTime = 8;
    float spawnDropperDeltaTime = 15;
    // The dropper enemy.
    Prefab itemDropperPrefab;

    // The item a new dropper should carry, or none when no item is available.
    virtual Prefab FindItemPrefab() { return {}; }
};
