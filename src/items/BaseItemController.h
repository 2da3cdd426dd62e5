#pragma once

#include "core/MyBehaviour.h"

// A power-up on screen, dropped by the item dropper: started when it is released, removed with Die().
class BaseItemController : public MyBehaviour {
public:
    virtual void ManualStart() {}
    virtual void Die() {}
};
