#pragma once

#include "enemies/EnemyController.h"
#include "platform/Template.h"

// The enemy that carries an item across the screen and drops it when destroyed.
class EnemyItemDropperController : public NormalEnemyController {
public:
    // Gives the dropper the item it will drop; called by the level right after ManualStart.
    virtual void ManualStart_CustomAttributes(const Prefab& itemTemplate) { (void)itemTemplate; }
};
