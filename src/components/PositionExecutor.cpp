/*
 * Fans one position out to a list, rereading its size on each pass, so entries an executor appends
 * run too.
 */
#include "components/PositionExecutor.h"

#include <string>

#include "platform/Log.h"
#include "toolkit/Helpers.h"

void MultiPositionExecutor::Execute(Vector3 position) {
    for (size_t i = 0; i < executors.size(); ++i) {
        if (BasePositionExecutor* e = executors[i].get()) {
            e->Execute(position);
            continue;
        }
        Log::Line("Null element: " + name() + " " + Helpers::GoInfo(this));
    }
}
