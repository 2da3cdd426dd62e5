#pragma once

#include "components/BaseExecutor.h"
#include "components/MissingLink.h"
#include "components/ValueComponents.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

// Shows a health value (boss health bars). The base shows nothing.
class BaseUpdateHealthSystem : public MyBehaviour {
public:
    virtual void UpdateHealth(float health) { (void)health; }
};

// Subtracts damage from `healthComponent` and chooses between hit and destroyed: above 0 the hit
// executors run, at 0 the destroy executor does (again on every later call at 0; the destroy executor
// plays its sequence only once). Health never goes below 0.
class TakeDamageSystem : public MyBehaviour {
public:
    Ref<Health> healthComponent;
    Ref<BaseExecutor> destroyExecutor;           // optional
    Ref<BaseExecutor> hitExecutor;               // optional
    Ref<BaseExecutor> extraHitExecutor;          // optional
    Ref<BaseUpdateHealthSystem> updateUISystem;  // optional

    void TakeDamage(float amount);

private:
    MissingLink missing_;
};
