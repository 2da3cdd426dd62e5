#pragma once

#include "core/MyBehaviour.h"

// An item on screen (power-up or mega-laser part).
class BaseItemController : public MyBehaviour {
public:
    // Starts the item's fall once it has been placed (called by its dropper).
    virtual void ManualStart() {}
    // The item leaves the level's item list and its object is destroyed.
    virtual void Die();
};
