#pragma once

#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "components/BaseTransformGetter.h"
#include "components/ListSystem.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"
#include "pool/PoolReuse.h"

class Collider2D;
class DestroyExecutor;
class DestroySystem;
class Health;
class RedSpriteFXExecutor;
class TakeDamageSystem;

// An enemy projectile: listed in the level so the level can clear it, hurts the tank on contact, may
// be shot down, reacts to the tank's shield orbs and bomb.
class EnemyBulletController : public MyBehaviour {
public:
    // The tank's ordinary bullets, missiles and laser pass through it.
    bool invulnerableFromBullet = false;
    Ref<BaseExecutor> stopChasingPlayerExecutor;  // optional: what it does when it must stop homing
    Ref<TakeDamageSystem> takeDamageSystem;       // optional: its own health when it can be shot down
    Ref<DestroyExecutor> destroyExecutor;         // removes it (effects, sound, back to the pool)
    Ref<BaseExecutor> useBombExecutor;            // optional: what the tank's bomb does to it
    Ref<BaseExecutor> hitOrbExecutor;             // optional: what a shield orb does to it

    bool CanHitByBullets() const { return !invulnerableFromBullet; }
    // Its damage system takes `_damage`; nothing without one.
    void PlayerBulletHit_FromPlayerBullets(float _damage);
    void HitOrb_FromOrbColliderExecutor();
    // Dies at once (the destroy executor plays once per life).
    virtual void ForceDieImediately();
    virtual void StopChasingPlayer();
    virtual void PlayerUseBomb_FromLevelController();
};

// The pool participation of a projectile. Every hand-out lists it, revives it, restores its health and
// hit flash, and starts its life limit: a projectile still alive after `maxLifeTime` seconds (one that
// hovers, or was fired off-screen and never crossed a border) is removed silently, so nothing lingers.
class EnemyBulletReuse : public PoolReuse {
public:
    Ref<ListSystem> listSystem;
    Ref<Health> healthComponent;  // optional
    Ref<DestroySystem> destroySystem;
    Ref<RedSpriteFXExecutor> redSpriteFXExecutor;  // optional
    Ref<BaseExecutor> extraExecutor;               // optional
    float initHealth = 0;
    // Seconds a projectile may live; 0 or less: no limit.
    float maxLifeTime = 12;

    void ExtraFirstInstantiateInit() override;
    void ExtraReuse() override;
    // Ends a life that has lasted maxLifeTime (scaled game time: a paused game ages nothing).
    void Update() override;

private:
    // Scaled game time at which this life ends; negative: no limit.
    float lifeEnd_ = -1;
};

// Lists a projectile in the level's enemy-bullet list. Without a live level it lists nowhere.
class EnemyBulletListSystem : public ListSystem {
public:
    Ref<EnemyBulletController> enemyBulletController;

    void AddList() override;
    bool TryRemoveList() override;
};

// The game controller's parent for enemy projectiles.
class EnemyBulletParentGetter : public BaseTransformGetter {
public:
    Transform* GetTransformCode() override;
};

// A projectile touched the tank: an ordinary hit, or with `dieImediately` a hit that kills outright.
class EnemyBulletHitPlayerColliderExecutor : public BaseColliderExecutor {
public:
    bool dieImediately = false;

    void Execute(Collider2D* other) override;
};
