#pragma once

#include "components/BaseExecutor.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Returns `gameObjectToDestroy` to its pool (the pool logs a missing or destroyed object).
class PoolDestroyExecutor : public BaseExecutor {
public:
    Ref<GameObject> gameObjectToDestroy;

    void Execute() override;
};
