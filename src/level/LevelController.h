#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class EnemyBulletController;
class EnemyItemDropperController;
class NormalEnemyController;

// A running campaign level. It records that it was started, and a forced quit clears it and returns to
// the menu through the game controller; it has no states, waves or registries yet.
class LevelController : public MyBehaviour {
public:
    bool started = false;
    // Every live normal enemy, every live enemy projectile, the item dropper on screen (or none) and the
    // ground unit on screen (or none); kept by the enemies' and projectiles' list components.
    std::vector<Ref<NormalEnemyController>> normalEnemyControllers;
    std::vector<Ref<EnemyBulletController>> enemyBulletControllers;
    Ref<EnemyItemDropperController> enemyDropper;
    Ref<NormalEnemyController> currentGround;

    virtual void ManualStart() { started = true; }
    // Ends the level at once and tells the game controller (OnGameQuit).
    virtual void ForceQuit_GameController();
    // An enemy was destroyed by the player.
    virtual void EnemyKilled() {}
    // A ground unit has registered as currentGround.
    virtual void GroundUnitSpawned() {}
};

// The endless survival level.
class SurvivalLevelController : public LevelController {};
