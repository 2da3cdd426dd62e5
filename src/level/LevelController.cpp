#include "level/LevelController.h"

#include "core/GameController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void LevelController::ForceQuit_GameController() {
    gameObject->scene()->Destroy(gameObject);
    gameController()->OnGameQuit();
}
