#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class BaseItemController;
class Countdown;
class EnemyBulletController;
class EnemyItemDropperController;
class LevelUtility;
class NormalEnemyController;

// A running campaign level. It records that it was started, and a forced quit clears it and returns to
// the menu through the game controller; it has no states, waves or registries yet.
class LevelController : public MyBehaviour {
public:
    enum class State {
        STARTING = 0,
        WAVE_EXISTING = 1,
        PLAYER_DIE_WAVE_CLEARING = 2,
        WAVE_CLEARED = 3,
        WAVE_ENDING = 4,
        WAVE_REINITING = 5,
        WAVE_BOMBED = 6,
        WARNING_BOSS_AND_SLOW_MAP = 7,
        BOSS_COMING_IN = 8,
        BOSS_SPAWNED = 9,
        BOSS_SPAWNED_PLAYER_DIE = 10,
        BOSS_DYING = 11,
        BOSS_DYING_PLAYER_DIE = 12,
        LEVEL_FINISHING = 13,
        LEVEL_FINISHING_PLAYER_DIE = 14,
    };

    bool started = false;
    // Every live normal enemy, every live enemy projectile, the item dropper on screen (or none) and the
    // ground unit on screen (or none); kept by the enemies' and projectiles' list components.
    std::vector<Ref<NormalEnemyController>> normalEnemyControllers;
    std::vector<Ref<EnemyBulletController>> enemyBulletControllers;
    Ref<EnemyItemDropperController> enemyDropper;
    State state = State::STARTING;
    // Target-finding queries for the tank's homing and chaining weapons.
    Ref<LevelUtility> levelUtility;
    // Every item on screen.
    std::vector<Ref<BaseItemController>> itemControllers;
    Ref<NormalEnemyController> currentGround;
    // The level's length: the boss comes once it has run out.
    Ref<Countdown> levelLengthCountdown;

    virtual void ManualStart() { started = true; }
    // Ends the level at once and tells the game controller (OnGameQuit).
    virtual void ForceQuit_GameController();
    // An enemy was destroyed by the player.
    virtual void EnemyKilled() {}
    // A ground unit has registered as currentGround.
    virtual void GroundUnitSpawned() {}

    // What the tank tells the level about its life.
    virtual void PlayerAction_FromPlayerController() {}
    virtual void PlayerDie_FromPlayerController() {}
    virtual void PlayerHasLive_FromPlayerController() {}
    virtual void PlayerHasNoLive_FromPlayerController() {}
    virtual void PlayerUseBomb_FromPlayerController() {}
};

// The endless survival level.
class SurvivalLevelController : public LevelController {};
