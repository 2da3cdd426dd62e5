#pragma once

#include "core/MyBehaviour.h"

// The guided first-run tutorial. It records a skip; its steps are not built yet.
class TutorialController : public MyBehaviour {
public:
    bool skipped = false;
    void Skip() { skipped = true; }
    // The tank has rolled in and is ready.
    virtual void PlayerReady_FromPlayerController() {}
    // The player fired a bomb.
    virtual void PlayerUsedBomb() {}
};
