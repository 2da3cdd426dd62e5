#pragma once

#include "core/MyBehaviour.h"

// The guided first-run tutorial. The tutorial issue fills in its steps.
class TutorialController : public MyBehaviour {
public:
    bool skipped = false;
    void Skip() { skipped = true; }
};
