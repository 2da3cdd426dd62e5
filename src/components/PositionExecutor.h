#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Collider2D;

// Does one thing at a world position (spawn an effect there, for instance). The base does nothing.
class BasePositionExecutor : public MyBehaviour {
public:
    virtual void Execute(Vector3 position) { (void)position; }
};

// Runs each of `executors` at the same position, in list order. An empty entry logs "Null element: "
// and is skipped.
class MultiPositionExecutor : public BasePositionExecutor {
public:
    std::vector<Ref<BasePositionExecutor>> executors;

    void Execute(Vector3 position) override;
};

// Does one thing with the other party of a contact at a world position. The base does nothing.
class BaseColliderPositionExecutor : public MyBehaviour {
public:
    virtual void Execute(Collider2D* collider, Vector3 position) {
        (void)collider;
        (void)position;
    }
};
