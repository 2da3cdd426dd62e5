#pragma once

#include "enemies/EnemyController.h"

class Animator;
class Countdown;

// A ground tank: enters on the half of the ground away from the tank, drives in to 1.4 inside its
// edge and parks there shelling; when the tank dies it backs out.
class EnemyNormalTankController : public NormalEnemyController {
public:
    static constexpr float kGroundHeight = 0.29f;
    static constexpr float kParkInside = 1.4f;
    static constexpr float kBackOut = 2;
    static constexpr float kMoveTime = 2;

    // Extra height above the ground line for taller tanks (template value).
    float customTankHeight = 0;
    Ref<Animator> animator;  // optional: triggers "left" and "right"
    Ref<Countdown> moveCountdown;

    void ManualStartAttributes_NormalEnemyController() override;
    void RunAway_FromLevelController() override;
    // Drives in to its parking place.
    void Move();
};
