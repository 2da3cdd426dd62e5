#pragma once

#include <deque>
#include <vector>

#include "bosses/BossController.h"
#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "components/ConditionSystem.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/physics/Physics2D.h"
#include "toolkit/TransformRef.h"

class BasePositionExecutor;
class BoxCollider2D;
class Rigidbody2D;
class Sound;
class SpriteRenderer;
class BossWorm_PartJump;

// The worm lives under the ground. Again and again a warning burst shows where the tank stands, then
// the head bursts out there on a physics jump, steering toward the tank, falls back and sinks under
// the worm border below the ground, from where it jumps again. The head kills the tank it touches; the
// middle segments are parts with guns that fire only above ground. The body follows the head as a
// chain of segments.
//
// Once the death sequence has started, pending jumps do nothing and the head no longer hurts the tank.
// Physics switches asked for inside contact handlers are applied at the next physics step.
class BossWormController : public BossController {
public:
    Ref<Rigidbody2D> rb;
    Ref<BasePositionExecutor> jumpFXExecutor;
    Ref<BasePositionExecutor> landingFXExecutor;
    int groundLayerMask = ~0;
    Ref<Sound> jumpSound, endJumpSound;
    float moveInPositionReadyTime = 2;
    float delayJumpFX = 1.35f;
    float distanceJumpFX = 0.6f;
    float jumpForce = 17;
    float maxXVelocity = 1.4f;
    float horizontalForce = 5;
    float deltaJumpTime = 1.4f;
    std::vector<Ref<BossWorm_PartJump>> partJumps;
    float x = 0;
    bool goingUp = false;
    bool checkLanding = false;

    // Stands where the head will burst out from the warning until just after the jump, so the spot reads
    // even with the tank parked on it (optional).
    Ref<GameObject> warningMarker;
    float warningHeight = 0.45f;  // its foot above the play zone's bottom
    float warningLinger = 0.25f;  // seconds it stays after the head is out

    // Objects that must not ride along with the head (segments, the worm border); taken off the head at
    // the start and destroyed with the boss.
    std::vector<Ref<GameObject>> detached;

    // Switches rb's physics on, places tf at (x, y) and launches it at `angle` degrees with `force`.
    static void DoJump(Transform* tf, Rigidbody2D* rb, float x, float y, float angle, float force);

    void ManualStart_Attributes() override;
    void MoveInPositionReady() override;
    void BossDie_Extra() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void NewJump();
    void HeadJump();
    // The head went under the worm border: physics and collider off, the next jump later.
    void HitWormBorder();
    // The head touched the tank.
    void HeadHitPlayer();
    // Whether the physics is on, counting a switch still waiting for the next step.
    bool physicsOn() const;

private:
    void RequestPhysics(bool on);
    void ShowWarning(bool on);
    void CheckLanding();

    int pendingPhysics_ = -1;         // -1 none, 0 off, 1 on at the next physics step
    std::vector<RaycastHit2D> hits_;  // kept between landings: no allocation per jump
};

// One body segment: dragged along behind the segment before it (`chain`), never pushed, pointing away
// from it.
class BossWorm_PartJump : public MyBehaviour {
public:
    TransformRef chain;
    float maxDistance = 0.7f;
    bool startCloseDown = false;
    bool autoValidate = false;
    int maxSaves = 8;  // lag behind the link, in steps of 0.02 s

    void Start() override;
    void FixedUpdate() override;
    // Pulls the segment to within maxDistance of its chain link and turns it (one physics step).
    void Follow();

    bool isNew = false;  // follow the recorded path of the link instead of being dragged

private:
    std::deque<Vector3> positions_;
    bool startFollow_ = false;
};

// Segments fire only once they are above this height (out of the ground).
class BossWorm_Part_ExtraSpawnCondition : public BaseConditionSystem {
public:
    float activateHeight = -8.5f;

    bool Result() override;
};

class BossWorm_HeadHitPlayer_ColliderExecutor : public BaseColliderExecutor {
public:
    Ref<BossWormController> bossWormController;
    void Execute(Collider2D* other) override;
};

class BossWorm_HitWormBorder_CollirderExecutor : public BaseColliderExecutor {
public:
    Ref<BossWormController> bossWormController;
    void Execute(Collider2D* other) override;
};

// Sizes and places the worm border below the ground on the first frame.
class BossWorm_WormBorderSet : public MyBehaviour {
public:
    Ref<BoxCollider2D> collider;
    float y = 3;
    float widthMultiply = 2;

    void Start() override;
};

// A middle segment shot to pieces stays in the chain as a burnt husk: gun and hit area off, no longer
// one of the boss's parts.
class BossWormSegmentBreakExecutor : public BaseExecutor {
public:
    Ref<BossController> bossController;
    Ref<BossPartController> part;
    Ref<SpriteRenderer> picture;
    const char* brokenSprite = "bosses/worm_segment_broken";
    Ref<BaseExecutor> fxExecutor;

    void Execute() override;
};
