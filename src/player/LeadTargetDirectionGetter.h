#pragma once

#include <cstdint>

#include "components/BaseDirectionGetter.h"
#include "content/TankValues.h"
#include "toolkit/TransformRef.h"
#include "toolkit/VelocityTracker.h"

// The single-stick scheme's auto-aim: from `objectTransform` (the gun's pivot) towards where a target
// will be when a bullet gets there, from the target's velocity as measured over the last tenth of a
// second. Of the enemies in view (the item carrier once it has dropped its item) it takes the one a
// bullet can hit soonest, counting the gun's turn towards it; with a boss in the level its body and
// parts are the targets, in the tutorial (no level) the practice planes. An even fan is turned so that
// one of its bullets flies at the target. Straight up without a target.
//
// The choice is made once a frame, however often it is asked (the fire condition and the gun driver
// both ask).
class LeadTargetDirectionGetter : public BaseDirectionGetter {
public:
    TransformRef objectTransform;
    float bulletSpeed = TankValues::kBulletSpeed;  // world units per second
    float muzzle = TankValues::kMuzzleLength;      // from the pivot to where the bullets appear
    float turnSpeed = TankValues::kGunTurnSpeed;   // degrees per second
    // Seconds another target must be sooner by before the gun leaves the one it holds, so two about
    // equal targets do not pull it to and fro.
    static constexpr float kKeepTarget = 0.05f;

    Vector2 Get() override;
    // The target of the last choice, or none.
    Transform* target() const { return target_.get(); }

private:
    void Choose();
    // Turns an even fan so one bullet flies at the chosen target.
    void Aim();
    // Seconds before a bullet could hit a target at `position` moving at `velocity`, the gun's turn
    // included, and the direction to point; false when no bullet catches it inside the play zone.
    bool Plan(Vector2 position, Vector2 velocity, float& seconds, Vector2& direction) const;

    VelocityTracker motion_;
    uint64_t chosenFrame_ = UINT64_MAX;
    TransformRef target_;
    Vector2 direction_{0, 1};
    Vector2 targetVelocity_{0, 0};
};
