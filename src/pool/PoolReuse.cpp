/*
 * Passes the pool's creation and hand-out notices on to the linked components, ending with the
 * subclass hook.
 */
#include "pool/PoolReuse.h"

void PoolReuse::FirstInstantiateInit() {
    // By index: a hook may append to the list.
    for (size_t i = 0; i < customInstantiateInitScripts.size(); ++i)
        if (MyBehaviour* script = customInstantiateInitScripts[i].get()) script->ManualInstantiateInit();
    ExtraFirstInstantiateInit();
}

void PoolReuse::Reuse() {
    if (BaseExecutor* executor = extraReuseExecutor.get()) executor->Execute();
    if (DestroySystem* destroySystem = defaultDestroySystem.get()) destroySystem->Reactivate();
    // The size is read again on every pass, so a script appended by a ManualReuse still runs in
    // this hand-out.
    for (size_t i = 0; i < customReuseScripts.size(); ++i)
        if (MyBehaviour* script = customReuseScripts[i].get()) script->ManualReuse();
    ExtraReuse();
}
