#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class ParticleSystem;

// An unpooled effect that destroys itself once its particles have run out: on its first frame it works
// out the particle lifetime of `particles` and destroys its object that many seconds later. Every entry
// must be set; an empty one is reported ("Missing element: ") and counts for nothing.
class FX_AutoDestroy : public MyBehaviour {
public:
    std::vector<Ref<ParticleSystem>> particles;

    void Start() override;

protected:
    // Runs after the lifetime is set, on the same first frame.
    virtual void ExtraStart() {}
    // The overall speed of the scrolling backgrounds, or false (logged) when there is none.
    bool BackgroundsSpeed(float& speed) const;
};

// Bomb smoke: drifts with the scrolling scenery. The first particle system's x force over lifetime
// becomes the backgrounds speed times -0.5.
class BombSmokeFXController : public FX_AutoDestroy {
public:
    static constexpr float kForceFactor = -0.5f;

protected:
    void ExtraStart() override;
};

// Dust and dirt thrown up where something hits the ground: every listed particle system's x velocity
// over lifetime becomes the backgrounds speed times -1.452, so it stays with the ground.
class HitGroundFXController : public FX_AutoDestroy {
public:
    static constexpr float kVelocityFactor = -1.452f;

protected:
    void ExtraStart() override;
};
