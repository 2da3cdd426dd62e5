#pragma once

#include "bosses/BossController.h"
#include "components/BaseColliderExecutor.h"
#include "components/Checker.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Rigidbody2D;
class Sound;

// A heavy walker that moves by leaping. It drops in from above, lands with a screen shake (its first
// landing makes it ready), bobs its head down and up, and leaps again toward the tank; landing on the
// tank kills it. Its launchers and hands are parts.
//
// The landing comes from a contact: the switch to a static body is applied at the next physics step.
class BossJumperController : public BossController {
public:
    Ref<Rigidbody2D> rb;
    Ref<Sound> jumpSound, hitGroundSound;
    float headDeltaTime1 = 0.32f;
    float jumpForce = 12;
    float horizontalForce = 2.4f;
    float sideDistance = 2.6f;
    float headDeltaTimeEnd = 0.9f;
    TransformRef headTransform;
    TransformRef headPosition0, headPosition1, headPosition2;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // From the ground contact: lands when it was falling; a contact while rising, or a second one after
    // the landing, is ignored.
    void CheckHitGround();
    void HitGround();
    void TranslateHead();
    void TranslateHeadComplete();
    void TranslateHeadEnd();
    // From the feet's contact with the tank: kills it while falling onto it, once ready, not dying.
    void CheckHitPlayer();

    bool jumperIsReady() const { return jumperIsReady_; }
    bool isFalling() const { return isGoingDown_.result; }
    // The sideways launch speed for a jump from `bossX` toward a tank at `playerX` (player in action or not).
    float SideSpeed(float bossX, float playerX, bool playerInAction) const;

private:
    Checker isGoingDown_;
    bool jumperIsReady_ = false;
    int pendingStatic_ = 0;  // 1: turn static at the next physics step
};

class BossJumper_HitGround_ColliderExecutor : public BaseColliderExecutor {
public:
    Ref<BossJumperController> bossJumperController;
    void Execute(Collider2D* other) override;
};

class BossJumper_FootHitPlayer_ColliderExecutor : public BaseColliderExecutor {
public:
    Ref<BossJumperController> bossJumperController;
    void Execute(Collider2D* other) override;
};
