#pragma once

#include <string>

#include "components/BaseExecutor.h"
#include "enemies/EnemyController.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

// A level's boss, as the level sees it: guns on and off, the player's bomb, its final die step, and
// where homing and chaining weapons should aim.
class BossController : public EnemyController {
public:
    // The template's die step, run when the level clears itself.
    Ref<BaseExecutor> basicDieExecutor;
    // Localisation key of the boss's name on the briefing screen.
    std::string bossBriefingName;

    virtual void TryActivateSpawnBullet_FromLevelController() {}
    virtual void DeactivateSpawnBullet() {}
    virtual void PlayerUseBomb_FromLevelController() {}
    // The transform a homing weapon should aim at, or none.
    virtual Transform* FindCanDamageTransform() { return transform; }
    // The part lightning and the explode skill aim at; none means the boss itself.
    TransformRef lightningTarget;
    Transform* TryGetLightningTarget() {
        if (Transform* t = lightningTarget.get()) return t;
        return transform;
    }
    // A transform a chaining weapon may jump to from `current`, or none.
    virtual Transform* FindDifferentCanDamageTransform(Transform* current) {
        (void)current;
        return transform;
    }
};
