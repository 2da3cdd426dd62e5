#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "fx/TrailPose.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Countdown;
class DestroySystem;
class ParticleSystem;

// A particle trail on a child of a projectile. When the projectile is destroyed the trail detaches under
// the game controller's trail-effects holder, stops emitting and lets its particles live out for `time`
// seconds where they are; the pooled variant then goes back under its projectile and returns it to the
// pool. One kept timer serves every life.
class TrailFXController : public MyBehaviour {
public:
    std::vector<Ref<ParticleSystem>> particles;
    float time = 0;                    // the particle lifetime of `particles` (ParticleLifetime)
    Ref<DestroySystem> destroySystem;  // remembered by the pooled variant
    TransformRef parent;               // remembered by the pooled variant

    // Detaches and fades; afterwards moves back under the remembered parent and calls
    // `destroySystem.PoolDestroyFromTrail()`.
    void MoveToTrailFXParentAndSendPoolDestroy(DestroySystem* destroySystem);
    // Detaches, fades and destroys the trail object after `time` seconds.
    void MoveToTrailFXParentAndDestroy();

    // The largest (maximum start lifetime + duration) over the list; empty entries count for nothing.
    static float ParticleLifetime(const std::vector<Ref<ParticleSystem>>& particles);

private:
    void Detach();
    void Faded();

    Ref<Countdown> fadeCountdown_;
    TrailPose pose_;  // under `parent`, taken again on the way back
};
