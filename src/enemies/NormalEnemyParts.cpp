/*
 * Handles the events in a wave enemy's life around its own movement. First creation records the
 * full health, each reuse restores it and resets the flags, and the list system enters the enemy
 * in the level and takes it out. The border executors share enteredBorder, which reuse clears,
 * entering sets and leaving checks. The remaining executors report kills, pay out score and aim
 * shots.
 */
#include "enemies/NormalEnemyParts.h"

#include <algorithm>
#include <cmath>

#include "components/DestroySystem.h"
#include "components/ValueComponents.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "data/Progress.h"
#include "enemies/EnemyController.h"
#include "level/HudView.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"

void NormalEnemyReuse::ExtraFirstInstantiateInit() {
    // Has to run before any damage, since each reuse restores this value.
    if (Health* h = healthComponent.get()) health = h->health;
    if (BaseExecutor* e = extraInitExecutor.get()) e->Execute();
}

void NormalEnemyReuse::ExtraReuse() {
    if (NormalEnemyController* enemy = enemyController.get()) {
        enemy->isSpawnedLeftSide = false;
        enemy->isRunningAway = false;
        // A reused enemy must come onto the screen again before it counts as on it.
        enemy->enteredBorder = false;
    }
    if (Health* h = healthComponent.get()) h->health = health;
    if (DestroySystem* d = destroySystem.get()) d->isDestroyed = false;
    Vector3& scale = transform->localScale;
    // A flight from the right mirrors itself with a negative x scale; this undoes it and keeps the
    // size, so -1.5 becomes 1.5.
    scale.x = std::fabs(scale.x);
    // Runs last, so a variant's executor finds the common state already reset and can override it.
    if (BaseExecutor* e = extraExecutor.get()) e->Execute();
}

void NormalEnemyListSystem::AddList() {
    LevelController* level = LevelController::Current();
    NormalEnemyController* enemy = normalEnemyController.get();
    if (!level || !enemy) return;
    level->normalEnemyControllers.push_back(enemy);
    if (enemy->isGround) {
        level->currentGround = enemy;
        level->GroundUnitSpawned();
    }
}

bool NormalEnemyListSystem::TryRemoveList() {
    LevelController* level = LevelController::Current();
    NormalEnemyController* enemy = normalEnemyController.get();
    // No level to be listed in (the tutorial, or the level has ended): nothing to remove.
    if (!level || !enemy) return true;
    // The slot is cleared only if this enemy holds it, because a later ground unit may have taken
    // it over.
    if (level->currentGround.get() == enemy) level->currentGround = nullptr;
    auto& list = level->normalEnemyControllers;
    auto it = std::find_if(list.begin(), list.end(),
                           [enemy](const Ref<NormalEnemyController>& r) { return r.get() == enemy; });
    // False tells the caller that a level exists but the enemy was not in its list, as on a second
    // removal.
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void NormalEnemyEnteredBorderScreen::Execute() {
    if (NormalEnemyController* enemy = normalEnemyController.get()) enemy->enteredBorder = true;
}

void NormalEnemyExitedBorderScreen::Execute() {
    NormalEnemyController* enemy = normalEnemyController.get();
    // Enemies start outside the screen, so leaving counts only after entering; otherwise one could
    // be removed on its way in.
    if (enemy && enemy->enteredBorder) enemy->OutZoneDestroy();
}

void NormalEnemyHitNearColliderStopShooting::Execute(Collider2D* other) {
    NormalEnemyController* enemy = normalEnemyController.get();
    if (!enemy || !other) return;
    const std::string& n = other->gameObject->name;
    // The far side is the one being flown toward: the right border for an enemy from the left.
    // Touching the border on its own side while entering does not stop its fire.
    bool farSide = (n == "BorderLeftNear" && !enemy->isSpawnedLeftSide) ||
                   (n == "BorderRightNear" && enemy->isSpawnedLeftSide);
    if (farSide) enemy->DeactivateShoot_HitNearBorder();
}

void EnemyKilledExecutor::Execute() {
    if (LevelController* level = LevelController::Current()) level->EnemyKilled();
}

void FloatingScoreExecutor::Execute() {
    Score* s = scoreComponent.get();
    if (!s) return;
    if (GameController* game = GameController::Current())
        game->FloatingScore(transform->position(), s->score);
    // The floating number appears even without progress data; only the total and the HUD need it.
    Progress* progress = GameStatsController::TempProgress();
    if (!progress) return;
    // Added before the HUD update, which shows the new total.
    progress->score += s->score;
    if (HudView* screen = HudView::current) screen->UpdateScore(progress->score, false);
}

void EnemyAimAcrossExecutor::Execute() {
    NormalEnemyController* enemy = enemyController.get();
    if (!enemy) return;
    // Mirrors the angle for enemies from the right: 30 stays 30 from the left and becomes 150 from
    // the right, and a spread of 5 then gives 145 to 155. The side flag must be set beforehand, as
    // reuse resets it to false.
    float a = (enemy->isSpawnedLeftSide ? angle : 180 - angle) + Random::Range(-spread, spread);
    transform->SetRotationZ(a);
}
