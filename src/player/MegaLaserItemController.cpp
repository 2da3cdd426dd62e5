/*
 * Launches a dropped part, ends it when it touches the bottom border, and on collection reports it
 * to the manager and sends its picture to the HUD. Whoever clones the part must call ManualStart,
 * as TrySpawnMegaLaserPart does, or it gets neither its release speed nor its entry in the level's
 * list.
 */
#include "player/MegaLaserItemController.h"

#include <cmath>

#include "core/GameController.h"
#include "level/HudView.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/MegaLaserManagerController.h"
#include "toolkit/Countdowns.h"

void MegaLaserItemController::ManualStart() {
    if (LevelController* level = LevelController::Current()) level->itemControllers.push_back(this);
    float a = Random::Range(kMinAngle, kMaxAngle) * Mathf::Deg2Rad;
    Vector2 v{kDriftSpeed * std::cos(a), kDriftSpeed * std::sin(a)};
    // Always drift toward the centre, so a part dropped near an edge stays catchable.
    float x = transform->position().x;
    // The cosine is positive for the whole -15 to 35 degree range, so v.x starts between about
    // 1.64 and 2 and it is parts right of the centre that get turned round.
    if ((x > 0 && v.x > 0) || (x < 0 && v.x < 0)) v.x = -v.x;
    if (Rigidbody2D* body = rigidbody.get()) body->SetVelocity(v);
}

void MegaLaserItemController::OnContact(Collider2D* other) {
    BaseItemController::OnContact(other);
    if (other->gameObject->name != "BorderBottom") return;
    if (BaseExecutor* e = hitGroundExecutor.get()) e->Execute();
    Die();
}

void MegaLaserItemController::Affect() {
    BaseItemController::Affect();
    GameController* gc = GameController::Current();
    if (gc)
        if (MegaLaserManagerController* manager = gc->megaLaserManagerController) manager->Eat();
    SpriteRenderer* picture = sprite.get();
    if (!gc || !picture) return;
    Transform* t = picture->transform;
    // Out of the item's hierarchy, the picture can finish its flight after the item itself is
    // destroyed.
    t->SetParent(gc->fxParent);
    HudView* hud = HudView::current;
    Vector3 target = hud && hud->MegaLaserPosition() ? hud->MegaLaserPosition()->position() : t->position();
    Ref<GameObject> flying = picture->gameObject;
    // The lambda holds a Ref, so a picture destroyed before the second is over is skipped.
    Countdowns::Move(t, target, kFlyTime)->SetCompleteFunction([flying] {
        if (GameObject* g = flying.get()) g->scene()->Destroy(g);
    });
}
