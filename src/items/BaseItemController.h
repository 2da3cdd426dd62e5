#pragma once

#include "core/MyBehaviour.h"

// A power-up on screen, dropped by the item dropper: started when it is released, removed with Die().
class BaseItemController : public MyBehaviour {
public:
    virtual void ManualStart() {}
    // The item leaves the level's item list and its object is destroyed.
    virtual void Die();
};
