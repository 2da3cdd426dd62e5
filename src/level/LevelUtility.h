#pragma once

#include "core/MyBehaviour.h"
#include "platform/Math.h"

class LevelController;
class Transform;

// The level's target finder for the tank's homing and chaining weapons. With a boss listed the boss
// answers; otherwise the normal enemies of the level's registry are searched. Every query answers none
// when there is no target.
class LevelUtility : public MyBehaviour {
public:
    // Enemies farther than this are never targets.
    static constexpr float kMaxDistance = 999999;

    LevelController* levelController = nullptr;

    // The nearest normal enemy that is not a ground unit (homing weapons).
    virtual Transform* FindNearestCanDamageEnemyButTankTransform(Vector3 fromPosition);
    // The nearest normal enemy, ground units included, other than `currentTargetTransform`.
    virtual Transform* FindNearestDifferentCanDamageEnemyTransform(Vector3 fromPosition,
                                                                   Transform* currentTargetTransform);
    // A random normal enemy other than `currentTargetTransform`; rising big missiles are skipped (the
    // lightning's next victim).
    virtual Transform* FindRandomDifferentCanDamageEnemyTransform(Transform* currentTargetTransform);
};
