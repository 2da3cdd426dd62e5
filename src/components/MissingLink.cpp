/*
 * Keeps one flag that lets the first report through and silences repeats until Found clears it.
 */
#include "components/MissingLink.h"

#include <string>

#include "platform/Component.h"
#include "platform/Log.h"
#include "toolkit/Helpers.h"

void MissingLink::Report(const Component* owner, std::string_view what) {
    if (reported_) return;
    reported_ = true;
    Log::Line("Can't find " + std::string(what) + " in " + Helpers::Describe(owner));
}
