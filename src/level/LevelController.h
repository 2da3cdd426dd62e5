#pragma once

#include "core/MyBehaviour.h"

// A running campaign level. It records that it was started, and a forced quit clears it and returns to
// the menu through the game controller; it has no states, waves or registries yet.
class LevelController : public MyBehaviour {
public:
    bool started = false;
    virtual void ManualStart() { started = true; }
    // Ends the level at once and tells the game controller (OnGameQuit).
    virtual void ForceQuit_GameController();
};

// The endless survival level.
class SurvivalLevelController : public LevelController {};
