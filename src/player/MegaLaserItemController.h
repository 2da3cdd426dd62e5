#pragma once

#include "components/BaseExecutor.h"
#include "items/ItemController.h"
#include "platform/Object.h"

class Rigidbody2D;
class SpriteRenderer;

// A dropped mega-laser part: drifts toward the screen's centre and falls under its body's gravity.
// Collected by the tank, its picture flies into the HUD's gauge; on the ground it runs its ground
// effect and vanishes. A plain clone under the level, destroyed with it.
class MegaLaserItemController : public BaseItemController {
public:
    static constexpr float kDriftSpeed = 2;                  // units per second at release
    static constexpr float kMinAngle = -15, kMaxAngle = 35;  // degrees of the release direction
    static constexpr float kFlyTime = 1;                     // seconds to the gauge

    Ref<Rigidbody2D> rigidbody;
    Ref<BaseExecutor> hitGroundExecutor;
    Ref<SpriteRenderer> sprite;

    void ManualStart() override;
    void Affect() override;

protected:
    void OnContact(Collider2D* other) override;
};
