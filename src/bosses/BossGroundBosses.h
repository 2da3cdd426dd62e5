#pragma once

#include <vector>

#include "bosses/BossController.h"
#include "components/BaseExecutor.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Countdown;
class Rigidbody2D;

// The gun tank: drives in from beyond the right edge on the upper road and keeps itself across from the
// player's tank, pushed by a force that grows with how far it lags behind (capped), so a quick dodge
// opens a gap it needs a moment to close.
class BossGunTankController : public BossController {
public:
    // Seconds from the first frame to the moment it fights, wherever it is by then.
    static constexpr float kReadyTime = 5;

    Ref<Rigidbody2D> rb;
    float heightFromBottom = 4.2f;
    float distanceFromBorder = 2.4f;
    float force = 40;

    // The fraction of the screen the force drives toward: the player's x (at least 2 units in from the
    // left edge) as a fraction of the play zone's width.
    static float TargetPercent(float playerX);
    void Start() override;
    void FixedUpdate() override;
    void AddForce();
};

// The ship's turrets: each swings to an angle that follows the player's place across the screen, from
// deltaLeftAngle (tank at the left edge) to -deltaRightAngle (at the right edge), taking 2 to 2.5 seconds
// for each swing, then aims again.
class BossShipGunRotationController : public MyBehaviour {
public:
    TransformRef gunTransform;
    float deltaLeftAngle = 40;
    float deltaRightAngle = 40;

    float Angle();
    void NewRotation();
    void StartRotation() { NewRotation(); }

private:
    Ref<Countdown> rotation_;
};

// The ship's extra move-in step: its turrets start aiming.
class BossShipMoveInExecutor : public BaseExecutor {
public:
    std::vector<Ref<BossShipGunRotationController>> gunRotations;

    void Execute() override;
};

// The ship sails in from beyond the right edge along the bottom to the middle.
class BossShipMovementController : public BossMovementController {
public:
    // Where the ship floats: its waterline just above the road, its hull above the tank.
    float heightFromBottom = 3.9f;

protected:
    void StartMovement() override;
};

// Keeps its object level at a fixed height above the screen's bottom, wherever its boss moves, tilts
// or sinks: the battleship's sea stays put under the ship.
class BossHorizonBand : public MyBehaviour {
public:
    float heightFromBottom = 0;
    void LateUpdate() override;
};

// Keeps a gun's transform turned toward the player's tank, at most turnSpeed degrees a second, within
// [minAngle, maxAngle] (world degrees). The gun tank's cannon and the helicopter's nose gun. While
// `holding` (a wind-up) it keeps the angle it has.
class BossAimAtPlayer : public MyBehaviour {
public:
    float turnSpeed = 90;
    float minAngle = -170;
    float maxAngle = -10;
    bool holding = false;

    void Update() override;
};

class SpawnerController;

// Switches a spawner on (restarting it) or off: a boss's extra guns in its extraActivateSpawn /
// extraDeactivateSpawn slots.
class BossSpawnerSwitchExecutor : public BaseExecutor {
public:
    std::vector<Ref<SpawnerController>> spawners;
    bool on = true;

    void Execute() override;
};
