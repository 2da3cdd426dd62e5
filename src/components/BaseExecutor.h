#pragma once

#include <vector>

#include "components/BaseInfo.h"
#include "components/MissingLink.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

// Does one thing when told. Designers chain executors in the templates: a hit runs a flash, a sound and
// a score executor; a death runs a destroy executor. The base does nothing.
class BaseExecutor : public BaseInfo {
public:
    virtual void Execute() {}
};

// Runs each of `executors` in list order. An empty entry logs "Null element: " and the rest still run.
class MultiExecutor : public BaseExecutor {
public:
    std::vector<Ref<BaseExecutor>> executors;

    void Execute() override;
};

// Turns `objectTransform` to a uniform random angle in [0, 360].
class RandomRotationExecutor : public BaseExecutor {
public:
    TransformRef objectTransform;

    void Execute() override;

private:
    MissingLink missing_;
};

// Turns its own transform towards the player's tank, plus a uniform spread in
// [-maxRandomAngle, maxRandomAngle] degrees. Without a tank it logs and leaves the rotation alone.
class RotateToPlayerExecutor : public BaseExecutor {
public:
    float maxRandomAngle = 0;

    void Execute() override;

private:
    MissingLink missing_;
};
