#pragma once

#include "core/MyBehaviour.h"
#include "platform/Math.h"

class Transform;

// The level's target finder for the tank's homing and chaining weapons. Each query answers none when
// nothing qualifies; the level issue fills them in over the level's registries.
class LevelUtility : public MyBehaviour {
public:
    // The nearest damageable enemy that is not a ground unit (with a boss: a damageable part of it).
    virtual Transform* FindNearestCanDamageEnemyButTankTransform(Vector3 fromPosition) {
        (void)fromPosition;
        return nullptr;
    }
    // The nearest damageable enemy other than `currentTargetTransform`.
    virtual Transform* FindNearestDifferentCanDamageEnemyTransform(Vector3 fromPosition,
                                                                   Transform* currentTargetTransform) {
        (void)fromPosition;
        (void)currentTargetTransform;
        return nullptr;
    }
    // A random damageable enemy other than `currentTargetTransform`.
    virtual Transform* FindRandomDifferentCanDamageEnemyTransform(Transform* currentTargetTransform) {
        (void)currentTargetTransform;
        return nullptr;
    }
};
