#pragma once

#include <cstdint>

#include "platform/Transform.h"

// The world pose a drawn transform had before the frame's last simulation step, so that drawing can
// blend from it to the current pose by Time::interpolation(). Simulation code never reads it: what
// decides the game is the current pose.
//
// The blend snaps to the current pose when nothing was recorded for the last step (the renderer was
// enabled since: a new or reused object), when the transform or one of its parents was marked with
// Transform::SnapDrawnPose() since (re-parented, activated, or a teleport the code announces), or when
// the step moved it further than a step's travel can be (a teleport nobody announced).
class DrawnPose {
public:
    // A step moving a transform this far (world units) is a jump, not motion: 120 units a second at
    // 1/60 s steps, six times the screen's height.
    static constexpr float kJumpDistance = 2.f;
    // A turn beyond this in one step (degrees) is a flip or a snap, not a rotation.
    static constexpr float kJumpDegrees = 90.f;

    void Record(const Transform& t);
    void Forget() { recordedAt_ = 0; }
    // The world matrix to draw `t` with now.
    Transform::Affine Blend(const Transform& t) const;
    // Blends two world matrices: position linearly, rotation by angle (exact for a turning transform),
    // the rest of the linear part linearly. `a` is 0..1.
    static Transform::Affine Lerp(const Transform::Affine& from, const Transform::Affine& to, float a);

    // Off: everything is drawn at its pose after the last step (the motion bench compares the two).
    static inline bool blending = true;

    // Records every registered renderer and the main camera (the scene calls it before a frame's last step).
    static void RecordAll();

private:
    Transform::Affine previous_;
    uint64_t recordedAt_ = 0;  // the step the record precedes (Time::stepCount() + 1 then); 0: none
};
