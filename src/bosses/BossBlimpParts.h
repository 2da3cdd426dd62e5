#pragma once

#include "bosses/BossController.h"
#include "components/BaseColliderExecutor.h"
#include "components/BaseDirectionGetter.h"
#include "components/BaseExecutor.h"
#include "components/BaseFloatGetter.h"
#include "components/StartExecution.h"
#include "components/ValueComponents.h"
#include "platform/BezierPath.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class BoxCollider2D;
class Countdown;
class Rigidbody2D;
class SpriteRenderer;

// A blimp bullet's launch: along the angle its gun gave it, slowed for upward angles (0.3 of the speed
// straight up, rising to full speed for horizontal and every downward angle); then it flies unturned.
class BossBlimpBulletStartExecution : public BaseStartExecution {
public:
    Ref<Speed> speedComponent;
    Ref<Rigidbody2D> rigidbody;

    // The speed factor for a bullet fired at `angle` degrees.
    static float SpeedFactor(float angle);
    void Execute(GameObject* owner) override;
};

// A speed that grows from 0 to baseSpeed over `time` seconds after each reuse. A time of 0 or less
// answers baseSpeed at once (there is nothing to grow through).
class BossBlimpBulletSpeedGetter : public BaseFloatGetter {
public:
    float time = 1;
    float baseSpeed = 1;
    float countdown = 0;

    float Get() override;
    void SetCountdown() { countdown = time; }
    void Update() override;
};

// The bullet's reuse step: its push starts again from 0.
class BossBlimpBulletReuseExecutor : public BaseExecutor {
public:
    Ref<BossBlimpBulletSpeedGetter> speedGetter;

    void Execute() override;
};

// A sideways push toward the tank: (-1, 0) when the bullet is right of the tank, (1, 0) otherwise.
class BossBlimpBulletHorizontalDirectionGetter : public BaseDirectionGetter {
public:
    Vector2 Get() override;
};

// Before each shot, turns the gun's muzzle to an angle drawn in [minAngle, maxAngle].
class BossBlimpGunPreShootExecutor : public BaseExecutor {
public:
    TransformRef spawnTransform;
    float minAngle = 200;
    float maxAngle = 340;

    void Execute() override;
};

// Before each meteor, moves the meteor spawn point to a random x above the top of the screen, at least
// 2 units in from the side edges.
class BossBlimpMeteorPreSpawnerExecutor : public BaseExecutor {
public:
    TransformRef spawner;

    void Execute() override;
};

// Glides the boss down from above the screen onto a point running along its closed path, then follows
// the path. The blimp's and the helicopter's movement.
class BossPathMovementController : public BossMovementController {
public:
    float speed = 1.5f;
    BezierPath path;
    Vector3 startPoint;

    void Update() override;

protected:
    void StartMovement() override;

private:
    float startTime_ = 0;
};

class BossBlimpMovementController : public BossPathMovementController {};
class BossHelicopterMovementController : public BossPathMovementController {};

// The blimp's laser: a short warning line, then a beam straight down from the gondola that hurts the
// tank while it stands in it (at most once per hitInterval). Off stops it at once.
class BossBlimpLaser : public MyBehaviour {
public:
    Ref<SpriteRenderer> warningRenderer;
    Ref<SpriteRenderer> beamRenderer;
    Ref<BoxCollider2D> beamCollider;
    float warningTime = 0.7f;
    float hitInterval = 0.6f;
    bool isActivating = false;
    bool isFiring = false;

    void Activate();
    void Deactivate();
    // The beam touched the tank (stay contact): a hit unless one landed less than hitInterval ago.
    void HitPlayer();
    void Start() override;
    void Update() override;

private:
    void Fire();
    Ref<Countdown> warmUp_;
    float lastHit_ = -1000;
    float flicker_ = 0;
};

// Forwards the beam's contact with the tank to its laser.
class BossLaserHitPlayerColliderExecutor : public BaseColliderExecutor {
public:
    Ref<BossBlimpLaser> laser;

    void Execute(Collider2D* other) override;
};
