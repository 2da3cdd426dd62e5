#pragma once

#include "core/MyBehaviour.h"

// The player's tank. Registers itself as the one instance at creation; the player issue fills in its
// life cycle, movement and weapons.
class PlayerController : public MyBehaviour {
public:
    static inline PlayerController* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
