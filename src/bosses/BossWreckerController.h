#pragma once

#include <vector>

#include "bosses/BossController.h"
#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Countdown;
class Rigidbody2D;
class SpriteRenderer;

// The wrecker's vehicle, tower and ball. The vehicle is pulled sideways to stay across from the tank;
// the tower slides between three mounting points, and with every move the ball swings under it toward
// the side the tower goes. While the boss's guns are on (canAttack) the chain pays out during the
// swing, so the ball sweeps the ground and kills the tank it meets; with the guns off it only sways.
class BossWreckerWreckerController : public MyBehaviour {
public:
    enum class Direction { LEFT = 0, RIGHT = 1 };
    enum class Position { LEFT = 0, MID = 1, RIGHT = 2 };

    Ref<Rigidbody2D> rigidbody;
    float distanceFromBorder = 2.5f;
    float force = 40;
    Ref<BossController> bossController;
    TransformRef tower;
    TransformRef towerLeftTransform, towerMidTransform, towerRightTransform;
    TransformRef wrecker;
    float towerMoveTime = 2.4f;              // seconds of one tower move and one ball swing
    float maxAngle = 55;                     // degrees either side of straight down
    float maxRange = 3.3f, minRange = 1.7f;  // ball distance from the tower: attacking, resting
    float percentToStartWrecker = 0.15f;     // fraction of the tower move before the swing starts
    Direction towerMoveDirection = Direction::RIGHT;
    TransformRef nextTransform, lastTransform;
    float range = 0;
    float debugMinAngle = 0, debugMaxAngle = 0;
    Ref<Countdown> wreckerCountdown;
    bool canAttack = false;

    void Start() override;
    void FixedUpdate() override;
    void DoMoveTower();
    void DoMoveWrecker();
    // The tank dies at the ball's touch, unless the boss has started dying.
    void CheckHitPlayer(Collider2D* other);
    // The force that keeps the vehicle across from the tank.
    void AddTrackingForce();
    // The tower's next destination after a move from `origin` to `destination`.
    Transform* NextDestination(Transform* origin, Transform* destination);

private:
    void PlaceWrecker(float t);
};

// The wrecker boss itself: the base boss with a death pose, the rig keeling over onto its back wheels
// while it burns.
class BossWreckerController : public BossController {
public:
    float deathTilt = 9;         // degrees the vehicle leans back while dying
    float deathTiltTime = 1.6f;  // seconds

    void BossDie_Extra() override;
};

// Draws the chain from the tower to the ball: its links are spread evenly along the line each frame. While
// the chain pays out beyond its resting length a hot glow grows round the ball, so an attacking swing reads
// at a glance.
class BossWreckerChainView : public MyBehaviour {
public:
    TransformRef from, to;
    std::vector<TransformRef> links;
    Ref<BossWreckerWreckerController> rig;  // optional: drives the glow
    Ref<SpriteRenderer> glow;               // its alpha follows the payout
    Color hot{1, 1, 1, 1};                  // the glow picture's tint at full payout

    void LateUpdate() override;
};

// The boss's extra gun-on / gun-off steps: the ball attacks exactly while the guns are on.
class BossWreckerActivateSpawnerExecutor : public BaseExecutor {
public:
    Ref<BossWreckerWreckerController> wreckerController;
    void Execute() override;
};
class BossWreckerDeactivateSpawnerExecutor : public BaseExecutor {
public:
    Ref<BossWreckerWreckerController> wreckerController;
    void Execute() override;
};

// On the ball: forwards contacts to CheckHitPlayer.
class BossWrecker_WreckerHitPlayer_ColliderExecutor : public BaseColliderExecutor {
public:
    Ref<BossWreckerWreckerController> wreckerController;
    void Execute(Collider2D* other) override;
};

// Places the wrecker off-screen to the right; the tracking force drives it in.
class BossWreckerMovementController : public BossMovementController {
public:
    Ref<Rigidbody2D> rigidbody;

protected:
    void StartMovement() override;
};
