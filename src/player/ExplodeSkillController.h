#pragma once

#include "core/MyBehaviour.h"
#include "platform/Math.h"

// The tank's explode skill: hits on enemies now and then set off a damaging orb at the hit.
class ExplodeSkillController : public MyBehaviour {
public:
    // Every player hit on an enemy, before the damage, at the enemy's explode position.
    virtual void EnemyHit(Vector3 position) { (void)position; }
};
