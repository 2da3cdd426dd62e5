#pragma once

#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "components/ConditionSystem.h"
#include "components/PositionExecutor.h"
#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "toolkit/TransformRef.h"

class Countdown;
class LaserController;
class Sound;

// The tank's super weapon. Destroyed enemies now and then drop a part; once the tank has collected
// megaLaserMaxPart of them (player statistics), the count goes back to 0 and 2 seconds later the tank's
// mega beam fires for megaLaserTime seconds while every other weapon is silent. No part drops from the
// moment the gauge fills until deltaSpawnTime seconds after the beam has ended.
class MegaLaserManagerController : public MyBehaviour {
public:
    static constexpr float kStartDelay = 2;
    // A part drops in a campaign level only while the beam would end this many seconds before the boss.
    static constexpr float kLevelEndMargin = 5;

    float megaLaserTime = 6;
    Prefab megaLaserPartPrefab;
    float deltaSpawnTime = 12;
    Ref<Sound> eatSound;
    Ref<Sound> chargeSound;          // optional: the gauge is full and the beam charges
    float spawnRate = 0.3f;          // chance 0..1 that an eligible drop attempt drops a part
    Ref<BaseExecutor> fireExecutor;  // optional: the effects of the beam's start (flash, shake)
    Ref<BaseExecutor> endExecutor;   // optional: the effects of its end
    bool showDebug = false;

    Ref<Countdown> spawnPartCountdown;
    bool canSpawnPart = true;
    Ref<Countdown> megaLaserCountdown;

    // A drop attempt at `position`: tested in order, drops allowed, the level leaves time for a beam,
    // the random draw, the spacing timer ready. A failed test ends the attempt.
    void TrySpawnMegaLaserPart(Vector3 position);
    // A part was collected.
    void Eat();
    // Start of play and the tank's death end a pending or running beam at once.
    void OnMegaLaserInGame();
    void PlayerDie();
    // Restarts the spacing timer and allows drops.
    void LevelStartReset();
    // Whether the beam is pending or firing.
    bool IsBusy() const;

    void Start() override;
    void OnDestroy() override;

private:
    bool LevelAllowsPart() const;
    void Fire();
    void End();
    void DiscardBeam();
    LaserController* Beam() const;
    Ref<Countdown> drainCountdown_;
};

// The beam's fire condition: the player is aiming and the game is in play.
class MegaLaserShootCondition : public BaseConditionSystem {
public:
    bool Result() override;
};

// The beam burns an ordinary enemy away and wears a boss down; the item dropper flies through unharmed.
class MegaLaserHitEnemyColliderExecutor : public BaseColliderExecutor {
public:
    void Execute(Collider2D* other) override;
};

// The beam destroys any enemy projectile, even those ordinary shots cannot hit.
class MegaLaserHitEnemyBulletColliderExecutor : public BaseColliderExecutor {
public:
    void Execute(Collider2D* other) override;
};

// Placed in an enemy's death sequence: a drop attempt at `transform` (none: the executor's own object).
class TrySpawnMegaLaserPartExecutor : public BaseExecutor {
public:
    TransformRef dropPoint;
    void Execute() override;
};

// The beam's burn marks: a fire burst where it touches something, at most one every `interval` seconds
// whatever the beam passes through, so a crowded lane keeps burning without flooding the effects pool.
class MegaLaserBurnFXExecutor : public BasePositionExecutor {
public:
    Ref<BasePositionExecutor> fxExecutor;
    float interval = 0.05f;
    void Execute(Vector3 position) override;

private:
    Ref<Countdown> gate_;
};

// The beam's ignition: a white flash over the whole screen and a camera shake that starts hard and
// settles over the beam's duration.
class MegaLaserFireFXExecutor : public BaseExecutor {
public:
    float flashTime = 0.25f;
    float shakeRadius = 0.4f;
    void Execute() override;
};
