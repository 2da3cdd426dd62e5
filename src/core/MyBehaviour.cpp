/*
 * Gives components short paths to the running scene's shared objects. The accessors read a static
 * instance slot at the moment of the call and, where the slot has the base type, cast it down
 * unchecked, so the object in it must be of the game's own type. inGameScreen, tempProgress and
 * levelController pass a missing controller on as null, while playZone, playerTransform and
 * playerPosition dereference at once and need the object to exist.
 */
#include "core/MyBehaviour.h"

#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyController.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "player/PlayerController.h"
#include "ui/InGameScreenController.h"
#include "ui/UIController.h"

namespace {
// "Root/Child/Object": where the object sits in the scene, for log lines.
std::string ScenePath(const GameObject* g) {
    std::string path = g->name;
    // Each ancestor's name goes in front, so Gun under Turret under Boss gives "Boss/Turret/Gun".
    for (const Transform* t = g->transform->parent(); t; t = t->parent()) path = t->gameObject->name + "/" + path;
    return path;
}
}  // namespace

GameController* MyBehaviour::gameController() { return static_cast<GameController*>(BaseGameController::instance); }

PlayZone& MyBehaviour::playZone() { return gameController()->playZone; }

UIController* MyBehaviour::uiController() { return static_cast<UIController*>(BaseUIController::instance); }

InGameScreenController* MyBehaviour::inGameScreen() {
    UIController* ui = uiController();
    return ui ? ui->inGameScreen : nullptr;
}

GameStatsController* MyBehaviour::gameStatsController() {
    return static_cast<GameStatsController*>(BaseGameStatsController::instance);
}

Progress* MyBehaviour::tempProgress() {
    GameStatsController* s = gameStatsController();
    return s ? &s->tempProgress : nullptr;
}

PlayerController* MyBehaviour::playerController() { return PlayerController::instance; }

Transform* MyBehaviour::playerTransform() { return PlayerController::instance->transform; }

Vector3 MyBehaviour::playerPosition() { return playerTransform()->position(); }

LevelController* MyBehaviour::levelController() {
    GameController* gc = gameController();
    return gc ? gc->levelController.get() : nullptr;
}

EnemyController* MyBehaviour::FindEnemyController(Collider2D* collider) {
    if (!collider) return nullptr;
    GameObject* g = collider->gameObject;
    if (auto* ec = g->GetComponent<EnemyController>()) return ec;
    // Without a controller on the object itself, the finder's link answers, and it may be null
    // without a log line.
    if (auto* finder = g->GetComponent<EnemyControllerFinder>()) return finder->enemyController.get();
    Log::Line("Can't find enenmy controller finder [" + ScenePath(g) + "]");
    return nullptr;
}

std::string MyBehaviour::FilePathOf(const std::string& fileName) { return Storage::DataFolder() + "/" + fileName; }
