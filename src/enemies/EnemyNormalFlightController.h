#pragma once

#include "enemies/EnemyController.h"

class Animator;

// An aircraft crossing the screen: enters just beyond a side edge at a random height, flies straight
// across at a random speed, and speeds away 2 % every 0.02 s when the tank has died. Its variants (strafer,
// shielded jet, blimp, item dropper) are made by executors and a subclass.
class EnemyNormalFlightController : public NormalEnemyController {
public:
    float minHeight = 0;
    float maxHeight = 3.5f;
    float minSpeed = 0;
    float maxSpeed = 0;
    Ref<Animator> animator;                // optional: flags "left" and "right"
    Ref<BaseExecutor> extraStartExecutor;  // optional: the variant's start
    // The motion was tuned on 0.02 s steps; these are its per-second forms.
    static constexpr float kTuningStep = 0.02f;
    static constexpr float kSpeedPerSecond = 2.5f;  // world units a second per unit of speed
    static constexpr float kRunAwayGrowth = 0.02f;  // speed-up per kTuningStep while running away
    float speed = 0;                                // the drawn speed; moves 2.5 x speed world units a second

    void ManualStartAttributes_NormalEnemyController() override;
    // Runs extraStartExecutor when set.
    virtual void ManualStartAttributes_FlightNormalEnemyController();

    void FixedUpdate() override;
};
