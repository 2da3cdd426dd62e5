#pragma once

#include "components/DestroyExecutor.h"
#include "enemies/EnemyController.h"
#include "platform/Object.h"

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
