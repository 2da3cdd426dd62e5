/*
 * Watches an item-carrying flight and releases its item once it crosses x = 0. The start hook,
 * which the base flight start calls last, hands a checker a crossing test and SpawnItem as the
 * action. Its handle stays in itemSpawnChecker so that a new start or a retreat can cancel it. The
 * list system puts the dropper in the level's slot and clears it.
 */
#include "enemies/EnemyItemDropperController.h"

#include "components/AutoChecker.h"
#include "items/BaseItemController.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"

void EnemyItemDropperController::ManualStartAttributes_FlightNormalEnemyController() {
    Ref<EnemyItemDropperController> self(this);
    // A checker left from the last life (shot down before it crossed) goes, or it would drop a second item.
    AutoCheckers::Destroy(itemSpawnChecker);
    itemSpawnChecker = AutoCheckers::AutoCheck(
        gameObject,
        [self] {
            // The test is strict: from the left, x = -0.1 and x = 0 still wait, 0.1 drops.
            if (!self) return false;
            float x = self->transform->position().x;
            return self->isSpawnedLeftSide ? x > 0 : x < 0;
        },
        [self] {
            if (self) self->SpawnItem();
        });
}

void EnemyItemDropperController::RunAway_FromLevelController() {
    EnemyNormalFlightController::RunAway_FromLevelController();
    // A fleeing flight keeps its direction and could still cross the middle, so the watch has to
    // end here.
    AutoCheckers::Destroy(itemSpawnChecker);
}

void EnemyItemDropperController::SpawnItem() {
    LevelController* level = LevelController::Current();
    if (!level || !itemPrefab) return;
    GameObject* item = Instantiate(itemPrefab, transform->position(), 0, level->transform);
    if (!item) return;
    if (auto* controller = item->GetComponent<BaseItemController>()) controller->ManualStart();
}

void EnemyItemDropperListSystem::AddList() {
    if (LevelController* level = LevelController::Current()) level->enemyDropper = enemyItemDropper;
}

bool EnemyItemDropperListSystem::TryRemoveList() {
    LevelController* level = LevelController::Current();
    if (!level) return true;
    // False means the slot was already empty; without a level there is nothing to clear, which
    // counts as done.
    if (!level->enemyDropper) return false;
    level->enemyDropper = nullptr;
    return true;
}
