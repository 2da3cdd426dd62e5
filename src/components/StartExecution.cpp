/*
 * Hands a spawned object's start and its owner on to a linked script.
 */
#include "components/StartExecution.h"

void AutorunStartExecution::Execute(GameObject* owner) {
    MyBehaviour* s = script.get();
    if (!s) {
        missing_.Report(this, "script");
        return;
    }
    missing_.Found();
    s->ManualStartExecution(owner);
}
