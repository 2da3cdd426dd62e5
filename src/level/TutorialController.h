#pragma once

#include "core/MyBehaviour.h"

// The guided first-run tutorial. It records a skip; its steps are not built yet.
class TutorialController : public MyBehaviour {
public:
    bool skipped = false;
    void Skip() { skipped = true; }
};
