#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"

// Base of every enemy and boss controller, found from a touched collider. It has no health, damage or
// death of its own yet.
class EnemyController : public MyBehaviour {};

// Sits on a sub-part of a multi-part enemy or boss and points to the controller that owns the part,
// so that a weapon touching the part finds the owner.
class EnemyControllerFinder : public MyBehaviour {
public:
    Ref<EnemyController> enemyController;
};
