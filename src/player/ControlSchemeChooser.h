#pragma once

#include "core/MyBehaviour.h"

// While the player has chosen no scheme, selects the one for the device that last gave input
// (PlayerActivator::SchemeForDevice: a key or the mouse, the keyboard and mouse scheme; a gamepad, two
// sticks), so a desktop player can aim and fire without a touch screen. On the tank.
class ControlSchemeChooser : public MyBehaviour {
public:
    // Off for the bot: it plays the stored scheme, whatever devices its injected input stands for.
    static inline bool following = true;
    void Update() override;
};
