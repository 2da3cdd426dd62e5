#pragma once

#include "bosses/BossController.h"
#include "components/BaseColliderExecutor.h"
#include "components/Checker.h"
#include "components/ConditionSystem.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Rigidbody2D;
class Sound;
class SpriteRenderer;

// A heavy walker that moves by leaping. It drops in from above, lands with a screen shake (its first
// landing makes it ready), bobs its head down and up, and leaps again toward the tank; landing on the
// tank kills it. Its launchers and hands are parts.
//
// Each leap is announced: a marker on the road shows where the feet will come down, from take-off to
// landing, and grows darker as the walker falls, so the tank has the whole flight to drive clear.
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
    // The landing marker (optional) and its height above the play zone's bottom: on the road, under the
    // tank's tracks.
    Ref<SpriteRenderer> landingMarker;
    float landingMarkerHeight = 0.95f;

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
    // Where a leap from `bossX` with sideways speed `side` comes down (the flight is ballistic and lands
    // at the take-off height).
    float LandingX(float bossX, float side) const;
    // `side` reduced (never reversed) so the leap comes down at least `landingMargin` inside the play
    // zone's sides: the walker stays on screen and its marker shows the real landing.
    float KeepLeapOnScreen(float bossX, float side) const;
    float landingMargin = 1.3f;
    float landingX() const { return landingX_; }
    // In a leap (take-off to landing), and how high above its take-off height it is.
    bool inLeap() const { return inLeap_; }
    float HeightAboveTakeOff() const;

private:
    Checker isGoingDown_;
    bool jumperIsReady_ = false;
    int pendingStatic_ = 0;  // 1: turn static at the next physics step
    float landingX_ = 0, takeOffY_ = 0, flightTime_ = 0, airborne_ = 0;
    bool inLeap_ = false;

    float FlightTime() const;
    void ShowLandingMarker();
    void UpdateLandingMarker();
    void HideLandingMarker();
};

// Holds while the jumper is in a leap at least `minHeight` above its take-off: the hand cannons fire
// from up there, so their shots have the height of the leap to travel and can be driven out of.
class BossJumperHighInLeapCondition : public BaseConditionSystem {
public:
    Ref<BossJumperController> jumper;
    float minHeight = 3.5f;
    bool Result() override;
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
