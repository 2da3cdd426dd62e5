#pragma once

#include <cstdint>

#include "components/BaseExecutor.h"
#include "components/BaseInfo.h"
#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

// Single numbers that other components of an object read and write.

// Remaining health; 0 means destroyed. Restored by the reuse components of the owning kind.
class Health : public MyBehaviour {
public:
    float health = 0;
};

// Full health, for health bars.
class MaxHealth : public MyBehaviour {
public:
    float maxHealth = 0;
};

// Points awarded for a kill.
class Score : public MyBehaviour {
public:
    int32_t score = 0;
};

// Movement speed (units per second) or turn rate (degrees per step) read by the movers and rotators.
class Speed : public BaseInfo {
public:
    float speed = 0;
};

// Copies `health.health` into `maxHealth.maxHealth` (after a reuse has set the health). A missing link
// logs and copies nothing.
class SetMaxHealthExecutor : public BaseExecutor {
public:
    Ref<Health> health;
    Ref<MaxHealth> maxHealth;

    void Execute() override;

private:
    MissingLink missing_;
};
