/*
 * Passes one world position to a list of executors in turn.
 */
#include "components/PositionExecutor.h"

#include <string>

#include "platform/Log.h"
#include "toolkit/_F.h"

void MultiPositionExecutor::Execute(Vector3 position) {
    // Indexing stays valid if an executor appends to the list.
    for (size_t i = 0; i < executors.size(); ++i) {
        if (BasePositionExecutor* e = executors[i].get()) {
            e->Execute(position);
            continue;
        }
        Log::Line("Null element: " + name() + " " + _F::GoInfo(this));
    }
}
