#pragma once

#include <string>

#include "enemies/EnemyController.h"
#include "toolkit/TransformRef.h"

// Base of every boss. The bosses fill in their parts, attacks and death; the briefing already reads
// the name it shows.
class BossController : public EnemyController {
  public:
    // Localisation key of the boss's name on the briefing screen.
    std::string bossBriefingName;
    // The part lightning and the explode skill aim at; none means the boss itself.
    TransformRef lightningTarget;

    Transform* TryGetLightningTarget() {
        if (Transform* t = lightningTarget.get()) return t;
        return transform;
    }
};
