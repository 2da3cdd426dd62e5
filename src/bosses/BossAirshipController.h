#pragma once

#include <vector>

#include "bosses/BossController.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Countdown;
class SpawnerController;

// The airship alternates between hovering high on one side firing missiles and a bombing run: it dives
// to a lower height, crosses to the other side dropping bombs and climbs back up there. It bobs all the
// time. Its flight runs on timers whether or not its guns may fire; the guns follow the phase only
// while the boss's gun switch is on.
class BossAirshipController : public BossController {
public:
    std::vector<Ref<SpawnerController>> missileSpawners;
    std::vector<Ref<SpawnerController>> bombSpawners;
    float missileTime = 5;
    float moveTime1 = 1.6f;
    float delayMove = 0.8f;
    float height = 6.3f;
    float bombHeight = 2.6f;
    float distanceFromSide = 3;
    float minimumDistanceFromSide = 2.8f;
    float moveTime2 = 4;

    void MoveInPositionReady() override;
    void ActivateSpawnBullet() override;
    void DeactivateSpawnBullet() override;

    void Start() override;
    void StartChangeSide();
    void CompleteChangeSide();

    // The four corners of the pattern: hover-left, run-left, run-right, hover-right.
    Vector3 HoverLeft() const;
    Vector3 RunLeft() const;
    Vector3 RunRight() const;
    Vector3 HoverRight() const;

    bool isLeftSide() const { return isLeftSide_; }
    bool missileActivate() const { return missileActivate_; }
    bool bombActivate() const { return bombActivate_; }
    bool spawnerActivating() const { return spawnerActivating_; }

private:
    Countdown* Leg(Vector3 from, Vector3 to, float time, float delay);
    void BombsOn();
    void BombsOff();
    void MissilesOn();
    void MissilesOff();

    Ref<Countdown> missileCountdown_;
    bool isLeftSide_ = true;
    Ref<Countdown> left1_, left2_, left3_, right1_, right2_, right3_;
    bool missileActivate_ = false;
    bool bombActivate_ = false;
    bool spawnerActivating_ = false;
};

// Flies the airship in from beyond the left edge to 3 units inside it.
class BossAirshipMovementController : public BossMovementController {
public:
    Ref<BossAirshipController> airshipController;

protected:
    void StartMovement() override;
};
