#pragma once

#include "components/BaseExecutor.h"
#include "components/ValueHolders.h"
#include "platform/Object.h"
#include "pool/PoolReuse.h"

class Countdown;
class ParticleFXPositionExecutor;
class Sound;

// A pooled emitter that keeps spawning an effect for a while (a burning wreck, a chain of blasts): one
// effect at once on hand-out, then one every `delta` seconds while more than `delta` seconds of its
// `survivalTime` remain, then back to the pool. Both timers are made idle at first creation and
// restarted on every hand-out.
//
// Each spawn step: `positionFXExecutor` at the object's position + `direction`, then `sound` and
// `extraExecutor` when set. With `delta` 0.3 and `survivalTime` 1 that is four spawns (0, 0.3, 0.6,
// 0.9 s): at 0.9 s, 0.4 s were left.
class MultipleParticleFX_PoolReuse : public PoolReuse {
public:
    Ref<ParticleFXPositionExecutor> positionFXExecutor;
    Ref<Sound> sound;
    Ref<BaseExecutor> extraExecutor;
    float delta = 0;         // seconds between spawns
    float survivalTime = 0;  // seconds from hand-out to return
    MyDirection direction;   // offset of the spawn point from the object (world units)
    Ref<Countdown> survivalCountdown;
    Ref<Countdown> spawnCountdown;

    void ExtraFirstInstantiateInit() override;
    void ExtraReuse() override;

private:
    void EnsureCountdowns();
    void SpawnStep();
    MissingLink missing_;
};
