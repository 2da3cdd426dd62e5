#pragma once

#include "bosses/BossController.h"
#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "components/BaseTransformGetter.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Countdown;
class FadeSpriteRendererCountdown;
class InstantiateTypeSingle;
class Rigidbody2D;
class SpriteRenderer;

// The octopus itself: the base boss with a death pose, sinking while its arms go limp.
class BossOctopusController : public BossController {
public:
    float deathSink = 2.5f;      // units it sinks while dying
    float deathSinkTime = 3.5f;  // seconds

    void BossDie_Extra() override;
};

// Brings the octopus down from above the screen to the centre, then bobs it up and down for good while
// a sideways pull keeps it across from the tank.
class BossOctopusMovementController : public BossMovementController {
public:
    TransformRef octopus;
    Ref<Rigidbody2D> rigidbody;
    float force = 30;
    float distanceFromBorder = 2.2f;
    float floatTime = 1.3f;  // seconds per half bob
    float distance = 0.45f;  // bob height
    Vector3 startPoint;

    void FixedUpdate() override;

protected:
    void StartMovement() override;

private:
    void Bob(bool up);
};

// Homing weapons aim at a random remaining hand; once every hand is gone, at the body.
class BossOctopusCanDamageTransformGetter : public BaseTransformGetter {
public:
    Ref<BossController> bossController;
    TransformRef bossTransform;

    Transform* GetTransformCode() override;
};

// Keeps an object (a hand) around `partPos`: it reaches down by maxRange or back to the anchor, one
// move of `time` seconds after the other, at random.
class BossOctopusDesController : public MyBehaviour {
public:
    TransformRef partPos;
    float time = 0.9f;
    float maxRange = 0.6f;

    void Start() override;

private:
    void NextMove();
};

// The lightning gun's glow: it brightens over the shot's wind-up, then fades when the bolt leaves or
// the shot is cancelled.
class BossOctopusLightningPreShootExecutor;
class BossOctopusLightningPreDelayExecutor : public BaseExecutor {
public:
    Ref<BossOctopusLightningPreShootExecutor> postExecutor;
    Ref<SpriteRenderer> glowSprite;
    Ref<InstantiateTypeSingle> instantiateType;
    Ref<FadeSpriteRendererCountdown> countdown;

    void Execute() override;
};

class BossOctopusLightningPreShootExecutor : public BaseExecutor {
public:
    Ref<BossOctopusLightningPreDelayExecutor> preDelayExecutor;
    Ref<FadeSpriteRendererCountdown> countdown;

    void Execute() override;
};

class BossOctopusLightningCancelShootExecutor : public BaseExecutor {
public:
    Ref<BossOctopusLightningPreDelayExecutor> preDelayExecutor;
    Ref<FadeSpriteRendererCountdown> countdown;

    void Execute() override;
};

// On the bolt: the tank takes an ordinary enemy hit and the impact shows; the ground only shows it.
class BossOctopusLightningBulletColliderExecutor : public BaseColliderExecutor {
public:
    Ref<BaseExecutor> raycastExecutor;  // the impact effect

    void Execute(Collider2D* other) override;
};
