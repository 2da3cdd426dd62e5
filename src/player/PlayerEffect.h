#pragma once

#include "components/BaseExecutor.h"

// Static facade over the tank's shield and bomb effects.
class PlayerEffect {
public:
    // Colours the bubble by the shield count: 3 green, 2 yellow, 1 red, anything else black (no bubble).
    static void SetShield();
    // The recharge sound and the burst of the new shield's colour.
    static void ShieldUp();
    // The shield breaking: burst and sound.
    static void ShieldHit();
    // The bomb's flash and sound.
    static void Bomb();
};

// The bomb's effect: flashes the screen white for flashTime seconds through the game controller.
class PlayerBombFXExecutor : public BaseExecutor {
public:
    float flashTime = 0.25f;
    void Execute() override;
};
