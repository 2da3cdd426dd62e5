/*
 * Runs one countdown that tries to send a dropper and then restarts itself with either the long
 * delay or the short retry delay. ManualStart comes first, since it finds the level and the item
 * manager the attempts rely on.
 */
#include "level/ItemDropperSpawnerController.h"

#include "core/GameController.h"
#include "enemies/EnemyItemDropperController.h"
#include "items/ItemManagerController.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

void ItemDropperSpawnerController::ManualStart(float dropperTime) {
    level_ = gameObject->GetComponentInParent<LevelController>();
    if (!level_) level_ = LevelController::Current();
    GameController* gc = GameController::Current();
    itemManagerController = gc ? gc->itemManagerController : nullptr;
    if (!itemManagerController) {
        Log::Line("Can't find ItemManagerController: no item droppers");
        return;
    }
    Countdown* c = Countdowns::Function(
        this, [this] { TrySpawnDropper(); }, dropperTime);
    // The countdown is restarted from its own callback, so it has to outlive its completion.
    if (c) c->SetDestroyOnComplete(false);
    spawnDropperCountdown = c;
}

void ItemDropperSpawnerController::Stop() {
    stopped_ = true;
    if (Countdown* c = spawnDropperCountdown.get()) c->Deactivate();
}

void ItemDropperSpawnerController::TrySpawnDropper() {
    Countdown* c = spawnDropperCountdown.get();
    LevelController* level = level_.get();
    // Returning here ends the chain, because only the restart at the bottom arms the next attempt.
    if (stopped_ || !c || !level || level->isEnding()) return;
    // This delay also stands when no item prefab is found.
    float next = kRetryTime;
    if (!level->enemyDropper && level->LiveItemCount() == 0) {
        Prefab item = itemManagerController->FindItemPrefab();
        if (item) {
            level->DoSpawnDropper(itemManagerController->itemDropperPrefab, item);
            next = itemManagerController->spawnDropperDeltaTime;
        }
    }
    c->RestartCountdown(next);
}
