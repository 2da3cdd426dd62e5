#pragma once

#include "core/MyBehaviour.h"
#include "platform/Math.h"

// Small looping animations of the boss pictures, driven by game time so that they stop while paused.

// A propeller or rotor seen edge-on: its picture is squeezed and stretched along `axis` (0 = x, 1 = y)
// `rate` times a second.
class BossPropeller : public MyBehaviour {
public:
    float rate = 9;
    int axis = 1;
    float minScale = 0.25f;

    void Update() override;

private:
    float t_ = 0;
};
