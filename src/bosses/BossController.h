#pragma once

#include "enemies/EnemyController.h"
#include "toolkit/TransformRef.h"

// Base of every boss. The boss issue fills in its parts, weapons and death.
class BossController : public EnemyController {
public:
    // The part lightning and the explode skill aim at; none means the boss itself.
    TransformRef lightningTarget;

    Transform* TryGetLightningTarget() {
        if (Transform* t = lightningTarget.get()) return t;
        return transform;
    }
};
