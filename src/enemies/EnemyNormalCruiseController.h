#pragma once

#include "enemies/EnemyController.h"

class AngleQuaternionGetter;

// A cruise missile: flies across at a random height and dives straight down once it is within
// `minDistance` of the tank's x; the dive is kept for the rest of its life.
class EnemyNormalCruiseController : public NormalEnemyController {
public:
    static constexpr float kDiveAngle = -90;

    // The heading its movement steers by (degrees).
    Ref<AngleQuaternionGetter> angle;
    float minDistance = 0;

    void ManualStartAttributes_NormalEnemyController() override;
    void Update() override;
};
