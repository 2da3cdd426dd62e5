#pragma once

#include "platform/Transform.h"

// A trail's local pose under its projectile, remembered when it detaches to fade. Going back, the trail
// takes this pose again under its parent, wherever the projectile is by then (it may be in play again
// elsewhere); keeping the world pose instead would carry the old death place into every later life.
struct TrailPose {
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1, 1, 1};

    void Remember(const Transform& trail) {
        localPosition = trail.localPosition;
        localEulerAngles = trail.localEulerAngles;
        localScale = trail.localScale;
    }
    // Puts `trail` under `home` with the remembered local pose.
    void Restore(Transform& trail, Transform* home) const {
        trail.SetParent(home, false);
        trail.localPosition = localPosition;
        trail.localEulerAngles = localEulerAngles;
        trail.localScale = localScale;
    }
};
