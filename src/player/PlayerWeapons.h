#pragma once

#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "components/BaseQuaternionGetter.h"
#include "components/BaseTransformGetter.h"
#include "components/ConditionSystem.h"
#include "components/DestroySystem.h"
#include "components/StartExecution.h"
#include "components/TakeDamageSystem.h"
#include "components/TransformController.h"
#include "components/ValueComponents.h"
#include "platform/Object.h"
#include "pool/PoolReuse.h"
#include "toolkit/TransformRef.h"

class BoxCollider2D;
class ParticleFXPositionExecutor;
class PlayerController;
class Sound;

// The player's projectiles: their reuse, the homing of missiles and lightning, and the hit handlers
// that deal the tank's current damages (read at the moment of each hit).

// The weapons fire only while the player may shoot (aiming, in play, no mega laser firing).
class PlayerShootConditionSystem : public BaseConditionSystem {
public:
    Ref<PlayerController> playerController;
    bool Result() override;
};

// A main-gun bullet: re-armed and launched along its rotation on every hand-out.
class PlayerBulletReuse : public PoolReuse {
public:
    Ref<DestroySystem> destroySystem;
    Ref<TransformController> transformController;
    void ExtraReuse() override;
};

// A missile: re-armed, its target forgotten (each missile looks for its own), steering and thrust on.
class PlayerMissileReuse : public PoolReuse {
public:
    Ref<DestroySystem> destroySystem;
    Ref<TransformController> rotationController, movementController;
    Ref<ToTargetQuaternionGetter> toTargetQuaternionGetter;
    void ExtraReuse() override;
};

class PlayerLightningToTargetQuaternionGetter;

// A lightning bolt: its target forgotten and homing switched on.
class PlayerLightningReuse : public PoolReuse {
public:
    Ref<BaseTransformGetter> transformGetter;
    Ref<PlayerLightningToTargetQuaternionGetter> lightningQuaternionGetter;
    void ExtraReuse() override;
};

// At spawn the bolt's strike counter gets the tank's lightningJump.
class PlayerLightningStartExecution : public BaseStartExecution {
public:
    Ref<Health> lightningJumpComponent;
    void Execute(GameObject* owner) override;
};

// A missile may turn while it has no target or its target is not below it, so it never turns back down.
class PlayerMissileRotatingConditionSystem : public BaseConditionSystem {
public:
    Ref<ToTargetQuaternionGetter> quaternionGetter;
    bool Result() override;
};

// The missile's target: the nearest damageable enemy that is not a ground unit (none without a level).
class NearestEnemyButTankTransformGetter : public BaseTransformGetter {
public:
    TransformRef objectTransform;
    Transform* GetTransformCode() override;
};

// The bolt's next target: a random damageable enemy other than its current one.
class PlayerLightningEnemyTransformGetter : public BaseTransformGetter {
public:
    TransformRef objectTransform;
    Transform* GetTransformCode() override;
};

// The bolt's heading: towards its target while homing; once no target is left it flies straight on.
class PlayerLightningToTargetQuaternionGetter : public BaseQuaternionGetter {
public:
    TransformRef objectTransform;
    Ref<BaseTransformGetter> targetTransformGetter;
    bool isActivate = true;

    Rotation Get() override;
    // After a strike: a new target while homing (homing ends when none is left); else just forget it.
    void ReGetTransform();
    Transform* currentTarget() const;
};

// Damage an enemy with the bullet's, missile's or extra missile's damage.
class PlayerBulletHitEnemyColliderExecutor : public BaseColliderExecutor {
public:
    void Execute(Collider2D* other) override;
};
class PlayerMissileHitEnemyColliderExecutor : public BaseColliderExecutor {
public:
    void Execute(Collider2D* other) override;
};
class PlayerExtraMissileHitEnemyColliderExecutor : public BaseColliderExecutor {
public:
    void Execute(Collider2D* other) override;
};

// Damage an enemy bullet that can be hit, then run the projectile's own explosion.
class PlayerBulletHitEnemyBulletExecutor : public BaseColliderExecutor {
public:
    Ref<BaseExecutor> explodeDieExecutor;
    void Execute(Collider2D* other) override;
};
class PlayerMissileHitEnemyBulletExecutor : public BaseColliderExecutor {
public:
    Ref<BaseExecutor> explodeDieExecutor;
    void Execute(Collider2D* other) override;
};
class PlayerExtraMissileHitEnemyBulletColliderExecutor : public BaseColliderExecutor {
public:
    Ref<BaseExecutor> explodeFXExecutor;
    void Execute(Collider2D* other) override;
};

// One lightning strike, only on the bolt's own target (a boss: its lightning target); other enemies
// it crosses are passed through.
class PlayerLightningHitEnemyColliderExecutor : public BaseColliderExecutor {
public:
    Ref<PlayerLightningToTargetQuaternionGetter> quaternionGetter;
    Ref<ParticleFXPositionExecutor> fxPositionExecutor;
    Ref<TakeDamageSystem> takeDamageSystem;
    Ref<BoxCollider2D> collider;
    Ref<Sound> hitSound;
    void Execute(Collider2D* other) override;
};
