/*
 * Passes the events that reach an enemy projectile on to its executors and carries it through its
 * pooled life. On reuse the projectile is listed with the current level, revived and given a
 * deadline; Update polls that deadline and hands an expired projectile to its destroy system.
 * Listing and unlisting work directly on the level's own vector, and an unset reference simply
 * skips its step.
 */
#include "enemies/EnemyBulletController.h"

#include <algorithm>

#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "core/GameController.h"
#include "fx/RedSpriteFXExecutor.h"
#include "level/LevelController.h"
#include "platform/Time.h"
#include "player/PlayerController.h"

void EnemyBulletController::PlayerBulletHit_FromPlayerBullets(float _damage) {
    if (TakeDamageSystem* damage = takeDamageSystem.get()) damage->TakeDamage(_damage);
}

void EnemyBulletController::HitOrb_FromOrbColliderExecutor() {
    if (BaseExecutor* e = hitOrbExecutor.get()) e->Execute();
}

void EnemyBulletController::ForceDieImediately() {
    if (DestroyExecutor* e = destroyExecutor.get()) e->Execute();
}

void EnemyBulletController::StopChasingPlayer() {
    if (BaseExecutor* e = stopChasingPlayerExecutor.get()) e->Execute();
}

void EnemyBulletController::PlayerUseBomb_FromLevelController() {
    if (BaseExecutor* e = useBombExecutor.get()) e->Execute();
}

void EnemyBulletReuse::ExtraFirstInstantiateInit() {
    // Has to run before the first ExtraReuse, which writes initHealth back into the component;
    // otherwise that life would start with whatever initHealth held before.
    if (Health* h = healthComponent.get()) initHealth = h->health;
}

void EnemyBulletReuse::ExtraReuse() {
    if (ListSystem* list = listSystem.get()) list->AddList();
    if (DestroySystem* d = destroySystem.get()) d->Reactivate();
    if (Health* h = healthComponent.get()) h->health = initHealth;
    if (RedSpriteFXExecutor* flash = redSpriteFXExecutor.get()) flash->PoolReuseAffect();
    if (BaseExecutor* e = extraExecutor.get()) e->Execute();
    // A plain deadline rather than a timer: thousands of projectiles may be alive at once.
    lifeEnd_ = maxLifeTime > 0 ? Time::time() + maxLifeTime : -1;
}

void EnemyBulletReuse::Update() {
    if (lifeEnd_ < 0 || Time::time() < lifeEnd_) return;
    // Cleared before destroying, so the deadline fires once per life; the next ExtraReuse sets a
    // new one.
    lifeEnd_ = -1;
    DestroySystem* d = destroySystem.get();
    // A projectile already destroyed earlier in this life is left alone.
    if (d && !d->IsDestroyed()) d->DoDestroy();
}

void EnemyBulletListSystem::AddList() {
    LevelController* level = LevelController::Current();
    if (level && enemyBulletController) level->enemyBulletControllers.push_back(enemyBulletController);
}

bool EnemyBulletListSystem::TryRemoveList() {
    LevelController* level = LevelController::Current();
    EnemyBulletController* bullet = enemyBulletController.get();
    // True here means there is nothing to take out; false below means a live level did not list
    // this projectile.
    if (!level || !bullet) return true;
    auto& list = level->enemyBulletControllers;
    auto it = std::find_if(list.begin(), list.end(),
                           [bullet](const Ref<EnemyBulletController>& r) { return r.get() == bullet; });
    if (it == list.end()) return false;
    // Order does not matter to the level, which always walks a copy: swap-remove keeps this constant-time.
    *it = list.back();
    // One entry goes per call, so each AddList needs its own removal.
    list.pop_back();
    return true;
}

Transform* EnemyBulletParentGetter::GetTransformCode() {
    GameController* game = GameController::Current();
    return game ? game->enemyBulletsParent : nullptr;
}

void EnemyBulletHitPlayerColliderExecutor::Execute(Collider2D* other) {
    (void)other;
    PlayerController* player = PlayerController::instance;
    if (!player) return;
    if (dieImediately)
        player->PlayerDie_FromBigBullet_Dozer();
    else
        player->EnemyBulletHit_FromEnemyBullet();
}
