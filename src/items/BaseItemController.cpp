#include "items/BaseItemController.h"

#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void BaseItemController::Die() {
    if (LevelController* level = levelController()) level->RemoveItem(this);
    if (!gameObject->isDestroying()) gameObject->scene()->Destroy(gameObject);
}
