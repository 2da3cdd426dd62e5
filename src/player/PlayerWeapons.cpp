/*
 * Supplies the behaviour of the tank's projectiles: resetting them for reuse, choosing and facing
 * targets, and passing damage to what they touch. Bullets and missiles look up their damage on the
 * tank when they hit. Lightning works as a loop: its quaternion getter turns it towards a stored
 * target, its collider executor strikes that target alone and then asks the getter for the next
 * one. When no target is left, isActivate goes false and stays so until the bolt is reused.
 */
#include "player/PlayerWeapons.h"

#include "audio/Sound.h"
#include "bosses/BossController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "fx/ParticleFXExecutor.h"
#include "level/LevelController.h"
#include "level/LevelUtility.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "toolkit/Helpers.h"

namespace {
LevelUtility* Finder() {
    LevelController* level = LevelController::Current();
    return level ? level->levelUtility.get() : nullptr;
}

float Damage(float PlayerController::*field) {
    // The value is read at the moment of the hit, so an upgrade also counts for projectiles
    // already in flight. Without a tank the damage is 0.
    PlayerController* p = PlayerController::instance;
    return p ? p->*field : 0.f;
}

void HitEnemy(Collider2D* other, float PlayerController::*field) {
    if (EnemyController* enemy = EnemyController::Find(other))
        enemy->PlayerBulletHit_FromPlayerBullet(Damage(field));
}

// True when a hittable enemy bullet took the damage.
bool HitEnemyBullet(Collider2D* other, float PlayerController::*field) {
    EnemyBulletController* bullet =
        other ? other->gameObject->GetComponent<EnemyBulletController>() : nullptr;
    // False tells the caller to leave out its explosion, so a bullet that cannot be hit shows no
    // effect.
    if (!bullet || !bullet->CanHitByBullets()) return false;
    bullet->PlayerBulletHit_FromPlayerBullets(Damage(field));
    return true;
}

void Run(const Ref<BaseExecutor>& e) {
    if (BaseExecutor* x = e.get()) x->Execute();
}
}  // namespace

bool PlayerShootConditionSystem::Result() {
    return PlayerActivator::CanShoot();
}

void PlayerBulletReuse::ExtraReuse() {
    // A reused projectile still carries the flag from its previous end and must not start its new
    // flight marked as destroyed.
    if (DestroySystem* d = destroySystem.get()) d->isDestroyed = false;
    if (TransformController* t = transformController.get()) t->Activate();
}

void PlayerMissileReuse::ExtraReuse() {
    if (DestroySystem* d = destroySystem.get()) d->isDestroyed = false;
    // The target of the previous flight is dropped before the controllers start, so the missile
    // does not set off holding an old one.
    if (ToTargetQuaternionGetter* q = toTargetQuaternionGetter.get())
        if (BaseTransformGetter* g = q->targetTransformGetter.get()) g->result = nullptr;
    if (TransformController* t = rotationController.get()) t->Activate();
    if (TransformController* t = movementController.get()) t->Activate();
}

void PlayerLightningReuse::ExtraReuse() {
    if (BaseTransformGetter* g = transformGetter.get()) g->result = nullptr;
    // The getter switches itself off when it runs out of targets, and without this line a reused
    // bolt would never seek again.
    if (PlayerLightningToTargetQuaternionGetter* q = lightningQuaternionGetter.get()) q->isActivate = true;
}

void PlayerLightningStartExecution::Execute(GameObject* owner) {
    (void)owner;
    // The number of strikes is kept as the bolt's health. It is written at each start, so a later
    // upgrade reaches bolts that have been used before.
    if (Health* h = lightningJumpComponent.get()) h->health = Damage(&PlayerController::lightningJump);
}

bool PlayerMissileRotatingConditionSystem::Result() {
    ToTargetQuaternionGetter* q = quaternionGetter.get();
    BaseTransformGetter* getter = q ? q->targetTransformGetter.get() : nullptr;
    Transform* target = getter ? getter->Get() : nullptr;
    Transform* self = q ? q->objectTransform.get() : nullptr;
    // Without a target or a transform to compare, the condition holds.
    if (!target || !self) return true;
    // False means that the target is below the missile: at height 2, a target at 2 or 5 passes and
    // one at 1.5 does not.
    return target->position().y >= self->position().y;
}

Transform* NearestEnemyButTankTransformGetter::GetTransformCode() {
    LevelUtility* finder = Finder();
    Transform* self = objectTransform.get();
    if (!finder || !self) return nullptr;
    return finder->FindNearestCanDamageEnemyButTankTransform(self->position());
}

Transform* PlayerLightningEnemyTransformGetter::GetTransformCode() {
    LevelUtility* finder = Finder();
    if (!finder) return nullptr;
    // The current target is handed in so that the next choice can differ from it. After a reuse it
    // is null.
    return finder->FindRandomDifferentCanDamageEnemyTransform(result.get());
}

Transform* PlayerLightningToTargetQuaternionGetter::currentTarget() const {
    BaseTransformGetter* g = targetTransformGetter.get();
    // Reads the stored target without starting a search, unlike Get(), so checking a collision
    // cannot change the target.
    return g ? g->result.get() : nullptr;
}

Rotation PlayerLightningToTargetQuaternionGetter::Get() {
    Transform* self = objectTransform.get();
    if (!self) return Rotation();
    if (isActivate) {
        BaseTransformGetter* g = targetTransformGetter.get();
        Transform* target = g ? g->Get() : nullptr;
        if (target && target->gameObject->activeInHierarchy()) {
            Vector3 d = target->position() - self->position();
            return Helpers::CalculateQuaternionRotation(Vector2{d.x, d.y}, 0.f);
        }
        // A missing or inactive target ends the seeking, and from then on the bolt keeps the
        // rotation it has.
        isActivate = false;
    }
    return Rotation::Of(*self);
}

void PlayerLightningToTargetQuaternionGetter::ReGetTransform() {
    BaseTransformGetter* g = targetTransformGetter.get();
    if (!g) return;
    if (isActivate) {
        if (!g->ReGet()) isActivate = false;
    } else {
        // Clearing the target of a switched-off bolt makes currentTarget() null, so later contacts
        // deal no damage.
        g->result = nullptr;
    }
}

void PlayerBulletHitEnemyColliderExecutor::Execute(Collider2D* other) {
    HitEnemy(other, &PlayerController::bulletDamage);
}
void PlayerMissileHitEnemyColliderExecutor::Execute(Collider2D* other) {
    HitEnemy(other, &PlayerController::missileDamage);
}
void PlayerExtraMissileHitEnemyColliderExecutor::Execute(Collider2D* other) {
    HitEnemy(other, &PlayerController::extraMissileDamage);
}

void PlayerBulletHitEnemyBulletExecutor::Execute(Collider2D* other) {
    // The explosion depends on the enemy bullet having taken the damage, not on the contact alone.
    if (HitEnemyBullet(other, &PlayerController::bulletDamage)) Run(explodeDieExecutor);
}
void PlayerMissileHitEnemyBulletExecutor::Execute(Collider2D* other) {
    if (HitEnemyBullet(other, &PlayerController::missileDamage)) Run(explodeDieExecutor);
}
void PlayerExtraMissileHitEnemyBulletColliderExecutor::Execute(Collider2D* other) {
    if (HitEnemyBullet(other, &PlayerController::extraMissileDamage)) Run(explodeFXExecutor);
}

void PlayerLightningHitEnemyColliderExecutor::Execute(Collider2D* other) {
    PlayerLightningToTargetQuaternionGetter* q = quaternionGetter.get();
    EnemyController* enemy = other ? EnemyController::Find(other) : nullptr;
    if (!q || !enemy) return;
    Transform* target = q->currentTarget();
    Transform* strikeAt = nullptr;
    // A boss names its own lightning target, which is compared instead of the touched collider's
    // transform. For other enemies the collider must sit on the target itself, so enemies merely
    // crossed on the way are not hurt.
    if (auto* boss = dynamic_cast<BossController*>(enemy)) {
        if (target && target == boss->TryGetLightningTarget()) strikeAt = target;
    } else if (target && target == other->transform) {
        strikeAt = target;
    }
    if (!strikeAt) return;
    // The position is read before the damage is dealt, so the effect appears where the strike
    // landed whatever the hit does to the enemy.
    Vector3 at = strikeAt->position();
    enemy->PlayerBulletHit_FromPlayerBullet(Damage(&PlayerController::lightningDamage));
    // Each strike costs 1, however much damage it dealt.
    if (TakeDamageSystem* counter = takeDamageSystem.get()) counter->TakeDamage(1);
    if (ParticleFXPositionExecutor* fx = fxPositionExecutor.get()) fx->Execute(at);
    // The next target is chosen after the damage, so the search sees the enemies as this strike
    // left them.
    q->ReGetTransform();
    // The collider is switched off and on only after the new target is stored, so contacts
    // reported from then on are compared with that target and not with the one just struck.
    if (BoxCollider2D* c = collider.get()) {
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
    if (Sound* s = hitSound.get()) s->Play();
}
