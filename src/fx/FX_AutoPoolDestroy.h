#pragma once

#include <vector>

#include "platform/Object.h"
#include "pool/PoolReuse.h"

class Countdown;
class ParticleSystem;

// A pooled particle effect (explosion, hit sparks, smoke puff) that returns itself to the pool once its
// particles have run out. One kept timer, made idle at first creation, serves every life: each hand-out
// restarts it.
class FX_AutoPoolDestroy : public PoolReuse {
public:
    std::vector<Ref<ParticleSystem>> particles;
    // Seconds from hand-out to return: the particle lifetime of `particles` (set with the template; when
    // left at 0 it is worked out from the list at first creation).
    float time = 0;
    Ref<Countdown> destroyCountdown;

    void ExtraFirstInstantiateInit() override;
    void ExtraReuse() override;
    // Back to the pool now; the timer stops until the next hand-out.
    void ForceDestroy();

private:
    Countdown* EnsureCountdown();
};
