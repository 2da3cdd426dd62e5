#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class Countdown;

// The mega-laser parts and beam. What a level resets when it starts: the drop spacing timer and whether
// parts may drop.
class MegaLaserManagerController : public MyBehaviour {
public:
    Ref<Countdown> spawnPartCountdown;
    bool canSpawnPart = true;
};
