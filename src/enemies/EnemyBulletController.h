#pragma once

#include "core/MyBehaviour.h"

// An enemy projectile, as the level sees it: it may stop homing, die at once, or take the player's bomb.
class EnemyBulletController : public MyBehaviour {
public:
    virtual void StopChasingPlayer() {}
    virtual void ForceDieImediately() {}
    virtual void PlayerUseBomb_FromLevelController() {}
};
