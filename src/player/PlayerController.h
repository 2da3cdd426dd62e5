#pragma once

#include "core/MyBehaviour.h"

// The player's tank. Registers itself as the one instance at creation; the player issue fills in its
// life cycle, movement and weapons.
class PlayerController : public MyBehaviour {
public:
    enum class PlayerState { INGAME_STARTING, PREPARING, READY, ACTION, DIE, NO_LIVE_LEFT, OUTGAME };

    static inline PlayerController* instance = nullptr;
    PlayerState playerState = PlayerState::OUTGAME;
    int bombsUsed = 0;

    void ManualStart() {}
    void OnPlayerInGame() { playerState = PlayerState::INGAME_STARTING; }
    void OnPlayerOutGame() { playerState = PlayerState::OUTGAME; }
    void OnPlayerFinishLevel() {}
    void OnClickBomb() { ++bombsUsed; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
