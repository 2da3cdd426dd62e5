#pragma once

#include "components/DestroyExecutor.h"
#include "components/ListSystem.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

// Base of every enemy and boss controller. The enemy issue fills in health, damage and death.
class EnemyController : public MyBehaviour {
public:
    // Registers the enemy in the level's lists when it starts (optional).
    Ref<ListSystem> listSystem;

    // Called by the level right after taking the enemy from the pool or cloning it: registers it, then
    // runs the kind's start.
    void ManualStart() {
        if (ListSystem* list = listSystem.get()) list->AddList();
        ManualStart_Attributes();
    }
    virtual void ManualStart_Attributes() {}
};

// Sits on a sub-part of a multi-part enemy or boss and points to the controller that owns the part,
// so that a weapon touching the part finds the owner.
class EnemyControllerFinder : public MyBehaviour {
public:
    Ref<EnemyController> enemyController;
};

// An enemy of the waves. What the level asks of it: whether it is a ground unit (one at a time), to run
// away when the tank dies, to take the player's bomb, and to leave silently through `outZoneDestroy`.
class NormalEnemyController : public EnemyController {
public:
    // A ground unit; the level never has two on screen.
    bool isGround = false;
    // The silent removal (no score, no kill count) used when the enemy leaves or the level clears.
    Ref<DestroyExecutor> outZoneDestroy;

    virtual void RunAway_FromLevelController() {}
    virtual void PlayerUseBomb_FromLevelController() {}
};
