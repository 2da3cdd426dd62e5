#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"

// Base of every enemy and boss controller. The enemy issue fills in health, damage and death.
class EnemyController : public MyBehaviour {
public:
    // A player weapon hit this enemy for `_damage`. The base subtracts it through the enemy's own
    // TakeDamageSystem (nothing without one).
    virtual void PlayerBulletHit_FromPlayerBullet(float _damage);
};

// An ordinary (non-boss) enemy.
class NormalEnemyController : public EnemyController {
public:
    // A ground unit; at most one is alive at a time.
    bool isGround = false;
    // True when the enemy entered from the left side.
    bool isSpawnedLeftSide = false;
};

// Sits on a sub-part of a multi-part enemy or boss and points to the controller that owns the part,
// so that a weapon touching the part finds the owner.
class EnemyControllerFinder : public MyBehaviour {
public:
    Ref<EnemyController> enemyController;
};
