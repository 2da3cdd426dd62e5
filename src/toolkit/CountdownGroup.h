#pragma once

#include <vector>

#include "platform/Object.h"

class Countdown;

// A caller-owned bag of countdowns that can be removed or completed together. Countdowns removed in the
// meantime are skipped.
class CountdownGroup {
public:
    std::vector<Ref<Countdown>> countdowns;

    void Add(Countdown* countdown);
    // Removes every listed countdown that still exists, then empties the list.
    void DestroyCountdowns();
    // Completes every listed countdown that still exists, in list order, then empties the list.
    // Countdowns added by their callbacks meanwhile stay in the group.
    void CompleteCountdowns();
};
