/*
 * Turns a trigger contact with an object tagged "Player" into a pick-up: the virtual Affect() runs
 * first, while the item is still whole, and Die() then takes it off the level's list and destroys
 * it.
 */
#include "items/BaseItemController.h"

#include "audio/Sound.h"
#include "components/BaseExecutor.h"
#include "core/GameController.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/PlayerController.h"

void BaseItemController::OnTriggerEnter2D(Collider2D* other) {
    if (other) OnContact(other);
}

void BaseItemController::OnContact(Collider2D* other) {
    if (other->gameObject->tag != "Player") return;
    Affect();
    Die();
}

void BaseItemController::Affect() {
    if (GameController* gc = GameController::Current())
        if (Sound* s = gc->eatItemSound.get()) s->Play();
    if (PlayerController* p = PlayerController::instance)
        if (BaseExecutor* fx = p->eatItemFxExecutor.get()) fx->Execute();
}

void BaseItemController::Die() {
    if (LevelController* level = LevelController::Current()) level->RemoveItem(this);
    // A repeated Die() on an item already being destroyed asks for no second destroy.
    if (!gameObject->isDestroying()) gameObject->scene()->Destroy(gameObject);
}
