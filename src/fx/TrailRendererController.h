#pragma once

#include "core/MyBehaviour.h"
#include "fx/TrailPose.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Countdown;
class DestroySystem;
class TrailRenderer;

// A line trail on a child of a projectile. Like TrailFXController, with the trail renderer's own point
// lifetime as the fade time. The pooled variant switches the renderer off once the projectile is back in
// the pool, and ReEnable() switches it on at the next hand-out, so no streak is drawn from the parking
// place.
class TrailRendererController : public MyBehaviour {
public:
    Ref<TrailRenderer> trail;
    Ref<DestroySystem> destroySystem;
    TransformRef parent;

    void MoveToTrailFXParentAndSendPoolDestroy(DestroySystem* destroySystem);
    void MoveToTrailFXParentAndDestroy();
    void ReEnable();
    // Makes the fade timer, stopped, with the object (for a pooled projectile, when the pool fills), so
    // that its first fade in play builds nothing.
    void Awake() override;

private:
    float FadeTime() const;
    void Detach();
    void Faded();

    Ref<Countdown> fadeCountdown_;
    TrailPose pose_;  // under `parent`, taken again on the way back
};
