#pragma once

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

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

class BossController;

// The death pose while a boss burns before its final explosion: it tips over by `tilt` degrees, turns
// `spin` degrees a second (a helicopter out of control) and sinks `sink` units, all over the 4 seconds of
// the death sequence.
class BossDeathPose : public MyBehaviour {
public:
    Ref<BossController> boss;
    float tilt = 0;
    float spin = 0;
    float sink = 0;

    void Update() override;

private:
    float t_ = -1;
};
