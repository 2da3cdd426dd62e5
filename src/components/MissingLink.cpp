/*
 * Logs a missing link once and then stays silent until Found() clears the flag.
 */
#include "components/MissingLink.h"

#include <string>

#include "platform/Component.h"
#include "platform/Log.h"
#include "toolkit/_F.h"

void MissingLink::Report(const Component* owner, std::string_view what) {
    if (reported_) return;
    reported_ = true;
    Log::Line("Can't find " + std::string(what) + " in " + _F::Describe(owner));
}
