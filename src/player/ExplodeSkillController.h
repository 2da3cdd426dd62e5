#pragma once

#include "components/BaseExecutor.h"
#include "components/DestroyExecutor.h"
#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Countdown;
class Instantiator;

// The tank's explode skill: while it is on, a player hit on an enemy sets off a damaging orb near the
// hit, at most one every deltaTime seconds wherever the fire lands (orb hits count too).
class ExplodeSkillController : public MyBehaviour {
public:
    float deltaTime = 1;
    Ref<Instantiator> instantiator;  // takes the orb from the pool
    Ref<BaseExecutor> fxExecutor;    // run twice per orb: both launchers fire
    bool showDebug = false;
    bool isActivating = false;
    Ref<Countdown> countdown;
    bool isLeft = true;
    Ref<BaseExecutor> leftFX, rightFX;

    void Activate() { isActivating = true; }
    void Deactivate() { isActivating = false; }
    // Every player hit on an enemy, before the damage, at the enemy's explode position.
    virtual void EnemyHit(Vector3 position);
    // The launcher's muzzle effect, left and right in turn.
    void ShootFX();

    void Start() override;
};

// Plays the player's explode skill's launcher effect.
class PlayerExplode_ShootFX_Executor : public BaseExecutor {
public:
    void Execute() override;
};

// An explode orb: bursts where it is handed out, then for survivalTime seconds hurts one enemy it
// touches every deltaTime seconds (one timer for all contacts), then goes back to the pool.
class PlayerExplodeOrbController : public MyBehaviour {
public:
    Ref<DestroyExecutor> destroyExecutor;
    Ref<BaseExecutor> particleExecutor;
    float survivalTime = 1.2f;
    float deltaTime = 0.3f;
    bool showDebug = false;
    Ref<Countdown> countdown, destroyCountdown;

    void ManualInstantiateInit() override;
    void ManualReuse() override;
    void OnTriggerStay2D(Collider2D* other) override;
};
