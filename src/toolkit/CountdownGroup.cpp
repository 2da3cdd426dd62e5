#include "toolkit/CountdownGroup.h"

#include <utility>

#include "toolkit/Countdowns.h"

void CountdownGroup::Add(Countdown* countdown) {
    countdowns.push_back(countdown);
}

void CountdownGroup::DestroyCountdowns() {
    std::vector<Ref<Countdown>> listed;
    listed.swap(countdowns);
    for (const Ref<Countdown>& c : listed) Countdowns::Destroy(c);
}

void CountdownGroup::CompleteCountdowns() {
    // Callbacks may add to or clear this group while it is walked: walk the list as it was.
    std::vector<Ref<Countdown>> listed;
    listed.swap(countdowns);
    for (const Ref<Countdown>& c : listed) Countdowns::Complete(c);
}
