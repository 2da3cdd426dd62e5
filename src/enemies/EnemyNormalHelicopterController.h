#pragma once

#include "components/BaseTransformGetter.h"
#include "enemies/EnemyController.h"

class Animator;
class Countdown;

// A helicopter: enters from a side, then keeps gliding toward the tank's x with a random offset while
// it bobs up and down; when the tank dies it moves off toward the nearer side.
class EnemyNormalHelicopterController : public NormalEnemyController {
public:
    Ref<BaseTransformGetter> playerGetter;
    Ref<Animator> animator;       // optional: flags "left" and "right"
    float floatingHeight = 0;     // bobbing amplitude, world units
    float floatingTime = 0;       // seconds per half bob
    float moveTimeFactor = 0.4f;  // seconds per unit of a move (2 seconds at least)
    Ref<Countdown> moveCountdown;
    Ref<Countdown> flashCountdown;

    void ManualStartAttributes_NormalEnemyController() override;
    void RunAway_FromLevelController() override;
    // The next glide toward the tank, its end held `x` inside the side edges so the whole hull stays on
    // screen; calls itself again when done.
    void Move();

private:
    void Face(float dx);
};
