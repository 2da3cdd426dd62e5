/*
 * Turns a failed removal from a live list into a log line.
 */
#include "components/ListSystem.h"

#include <string>

#include "platform/Log.h"

void ListSystem::RemoveList() {
    if (!TryRemoveList()) Log::Line("Can't remove list: " + name());
}
