#pragma once

#include "platform/Object.h"
#include "pool/PoolReuse.h"

class Countdown;

// A pooled effect that returns itself to the pool `time` seconds after each hand-out. One kept timer
// serves every life and is restarted at each hand-out, so a life that was returned early by another
// path (its timer paused while parked) cannot cut the next life short.
class FX_ManualPoolDestroy : public PoolReuse {
public:
    float time = 0;  // seconds
    Ref<Countdown> destroyCountdown;

    void ExtraReuse() override;
};
