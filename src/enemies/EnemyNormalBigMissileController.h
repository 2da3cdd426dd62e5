#pragma once

#include "enemies/EnemyController.h"

// The big missile: rises off screen unhittable, then turns and falls back through the screen.
class EnemyNormalBigMissileController : public NormalEnemyController {
public:
    // Set once the missile has turned to fall (and can be hit).
    bool showState = false;
};
