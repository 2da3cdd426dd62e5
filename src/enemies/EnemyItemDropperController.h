#pragma once

#include "components/ListSystem.h"
#include "enemies/EnemyNormalFlightController.h"
#include "platform/Template.h"

class AutoChecker;

// A flight carrying a power-up: it releases the item as it crosses the middle of the screen. Shot down
// first, the item is lost with it; fleeing after the tank's death, it drops nothing.
class EnemyItemDropperController : public EnemyNormalFlightController {
public:
    Prefab itemPrefab;
    Ref<AutoChecker> itemSpawnChecker;

    EnemyItemDropperController() { maxHeight = 3.5f; }

    // The item it will drop; called by the level right after ManualStart.
    virtual void ManualStart_CustomAttributes(const Prefab& _itemPrefab) { itemPrefab = _itemPrefab; }
    // Watches for the crossing of x = 0 instead of running an extra start executor.
    void ManualStartAttributes_FlightNormalEnemyController() override;
    void RunAway_FromLevelController() override;
    // Clones the item here, under the level, and starts it. Nothing without a live level or an item.
    void SpawnItem();
};

// Makes the dropper the level's current one (there is one at a time).
class EnemyItemDropperListSystem : public ListSystem {
public:
    Ref<EnemyItemDropperController> enemyItemDropper;

    void AddList() override;
    bool TryRemoveList() override;
};
