#pragma once

#include "core/MyBehaviour.h"

// A power-up on screen (dropped by the item dropper). The items issue fills in falling, landing and
// the pick-up effects.
class BaseItemController : public MyBehaviour {
public:
    virtual void ManualStart() {}
    // The item leaves the level's item list and its object is destroyed.
    virtual void Die();
};
