#pragma once

#include "components/BaseTransformGetter.h"
#include "components/StartExecution.h"
#include "platform/Object.h"

class Collider2D;
class Countdown;
class Rigidbody2D;
class Speed;

// The first velocity or link of each projectile kind, run once by the gun's instantiator right after
// the projectile is made, with the shooter as owner.

// A bomb dropped by a flight: leaves along the bomber's travel, nose turned +90 (from the left) or -90.
class EnemyBombStartExecution : public BaseStartExecution {
public:
    Ref<Rigidbody2D> rigidbody;
    Ref<Speed> speedComponent;

    void Execute(GameObject* owner) override;
};

// Velocity along the projectile's own rotation at speedComponent's speed.
class EnemyRoundBulletStartExecution : public BaseStartExecution {
public:
    Ref<Speed> speedComponent;
    Ref<Rigidbody2D> rigidbody;

    void Execute(GameObject* owner) override;
};

// As the round bullet; the collider stays off for the first 0.2 seconds, so a fresh burst bullet neither
// hits nor can be hit inside the burst.
class EnemyRoundBulletFromDeltaBombStartExecution : public BaseStartExecution {
public:
    static constexpr float kColliderDelay = 0.2f;

    Ref<Speed> speedComponent;
    Ref<Rigidbody2D> rigidbody;
    Ref<Collider2D> collider;
    Ref<Countdown> countdown;

    void Execute(GameObject* owner) override;
};

// Velocity along the shell's rotation at a speed drawn in [minSpeed, maxSpeed].
class EnemyTankBulletStartExecution : public BaseStartExecution {
public:
    float minSpeed = 0;
    float maxSpeed = 0;
    Ref<Rigidbody2D> rigidbody;

    void Execute(GameObject* owner) override;
};

// Ties a lightning bolt to the satellite that fired it: the owner's transform becomes the stored answer
// of `transformGetter`.
class EnemySatelliteLightningBulletStartExecution : public BaseStartExecution {
public:
    Ref<BaseTransformGetter> transformGetter;

    void Execute(GameObject* owner) override;
};
