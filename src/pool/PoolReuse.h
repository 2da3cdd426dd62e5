#pragma once

#include <vector>

#include "components/BaseExecutor.h"
#include "components/DestroySystem.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

// On the root of every poolable template. The pool calls FirstInstantiateInit() once, when it makes the
// object, and Reuse() every time it hands the object out (the first time included); both forward to the
// components listed here, then to the per-kind overrides of subclasses. A return sends nothing.
class PoolReuse : public MyBehaviour {
public:
    // Run first on every hand-out, when set.
    Ref<BaseExecutor> extraReuseExecutor;
    // Re-armed (Reactivate) on every hand-out, when set.
    Ref<DestroySystem> defaultDestroySystem;
    // Components whose ManualReuse() runs on every hand-out, in list order; empty entries are skipped.
    std::vector<Ref<MyBehaviour>> customReuseScripts;
    // Components whose ManualInstantiateInit() runs once, at first creation; empty entries are skipped.
    std::vector<Ref<MyBehaviour>> customInstantiateInitScripts;

    // The first-creation notice: every customInstantiateInitScripts entry, then ExtraFirstInstantiateInit().
    void FirstInstantiateInit();
    // The hand-out notice: extraReuseExecutor, defaultDestroySystem's Reactivate(), every
    // customReuseScripts entry, then ExtraReuse().
    void Reuse();

    // Per-kind work of subclasses, after the forwarding above.
    virtual void ExtraFirstInstantiateInit() {}
    virtual void ExtraReuse() {}
};
