#pragma once

#include "enemies/EnemyController.h"

class Animator;
class Rigidbody2D;

// A bulldozer pushed across the ground by a constant force; sustained fire pushes it back (each hit
// banks 0.02 seconds of reverse push, 0.3 at most). When the tank dies it reverses, five times harder.
class EnemyNormalDozerController : public NormalEnemyController {
public:
    static constexpr float kGroundHeight = 0.29f + 0.63f;
    static constexpr float kPushPerHit = 0.02f;
    static constexpr float kMaxPush = 0.3f;

    Ref<Rigidbody2D> rb;
    Ref<Animator> animator;   // optional: triggers "left" and "right"
    float speed = 0;          // force magnitude
    float hitBulletTime = 0;  // seconds of reverse push banked

    void ManualStartAttributes_NormalEnemyController() override;
    void PlayerBulletHit_FromPlayerBullet(float _damage) override;

    void Update() override;
    void FixedUpdate() override;
};
