#pragma once

#include "core/MyBehaviour.h"

// The options screen. The screens issue fills in its sliders and groups.
class OptionScreenController : public MyBehaviour {
public:
    // Shows button `id` (0-based) of the control-scheme group as selected.
    virtual void SwitchControlGoup(int id) { (void)id; }
};
