#pragma once

#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class GameObject;

// The hook a spawner calls on a freshly spawned object (after the pool's hand-out notice), passing the
// object on whose behalf it was spawned: the firing enemy or boss, or the player's weapon. The base does
// nothing. `owner` is valid for the call only.
class BaseStartExecution : public MyBehaviour {
public:
    virtual void Execute(GameObject* owner) { (void)owner; }
};

// Forwards the start to `script.ManualStartExecution(owner)`. Without a script it logs and does nothing.
class AutorunStartExecution : public BaseStartExecution {
public:
    Ref<MyBehaviour> script;

    void Execute(GameObject* owner) override;

private:
    MissingLink missing_;
};
