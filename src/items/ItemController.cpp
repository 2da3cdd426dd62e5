/*
 * Carries a released item through fall, landing and slide, and gives each kind its pick-up effect.
 * ManualStart clears the landing flags and takes the backgrounds; the first bottom contact then
 * stops the fall and starts the slide, and the next FixedUpdate sets the slide speed a last time.
 * Contacts not handled as a border go to the base class, which calls the Affect() overrides.
 */
#include "items/ItemController.h"

#include <algorithm>
#include <cmath>

#include "audio/Sound.h"
#include "backgrounds/BackgroundsController.h"
#include "components/BaseExecutor.h"
#include "core/BaseGameController.h"
#include "level/HudView.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "player/PlayerItemAffect.h"
#include "toolkit/Countdowns.h"

void ItemController::ManualStart() {
    if (LevelController* level = LevelController::Current()) level->AddItem(this);
    hitted = false;
    isHitGround = false;
    BaseGameController* gc = BaseGameController::instance;
    backgrounds = gc ? gc->backgroundController : nullptr;
}

void ItemController::OnContact(Collider2D* other) {
    const std::string& name = other->gameObject->name;
    // Only the first touch lands the item; a later one goes on to the base, which ignores it
    // unless it is tagged "Player".
    if (name == "BorderBottom" && !isHitGround) {
        isHitGround = true;
        RestOnTheBottomEdge();
        // Negative is leftward: a background speed of 5 gives -0.4 * 5 = -2, and without
        // backgrounds the item stays put.
        slideSpeed_ = -kSlideFactor * (backgrounds ? backgrounds->speed : 0.f);
        if (Rigidbody2D* body = rigidbody.get()) {
            body->SetGravityScale(0);
            body->SetDrag(0);
            body->SetVelocity({slideSpeed_, 0});
        }
        return;
    }
    if (name == "BorderLeft") {
        Die();
        return;
    }
    BaseItemController::OnContact(other);
}

void ItemController::RestOnTheBottomEdge() {
    // The border is met a little inside it: lift the item so its whole picture sits on the edge.
    BaseGameController* gc = BaseGameController::instance;
    if (!gc) return;
    float half = 0;
    // Half the drawn height; fabs keeps it positive for a picture flipped by a negative scale. A
    // sprite 1.2 high at scale 0.5 gives 0.3, and a circle of radius 0.4 then raises it to 0.4.
    if (auto* picture = GetComponentInChildren<SpriteRenderer>(); picture && picture->sprite)
        half = picture->sprite->sizeUnits.y * std::fabs(picture->transform->lossyScale().y) / 2;
    if (auto* circle = GetComponent<CircleCollider2D>()) half = std::max(half, circle->radius);
    Vector3 p = transform->position();
    // Only ever lifts: an item already above the edge keeps its height.
    p.y = std::max(p.y, gc->playZone.bottom + half);
    transform->SetPosition(p);
}

void ItemController::FixedUpdate() {
    // One step after landing the slide is set once more, at the background speed of that moment; from
    // then on it is kept whatever the backgrounds do.
    if (!isHitGround || hitted) return;
    slideSpeed_ = -kSlideFactor * (backgrounds ? backgrounds->speed : 0.f);
    if (Rigidbody2D* body = rigidbody.get()) body->SetVelocity({slideSpeed_, 0});
    hitted = true;
}

void ItemShieldController::Affect() {
    PlayerItemAffect::ItemShieldAffect();
}

void ItemBombController::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemBombAffect();
    BaseGameController* gc = BaseGameController::instance;
    HudView* hud = HudView::current;
    SpriteRenderer* picture = sprite.get();
    // The bomb effect has been applied by now, so a missing picture costs only the flight.
    if (!gc || !picture) return;
    Transform* t = picture->transform;
    // Die() destroys the item right after this method, so the picture must leave it first to
    // outlive it.
    t->SetParent(gc->fxParent);
    // Without a HUD position the target is the picture's own place, where it waits out kFlyTime.
    Vector3 target = hud && hud->BombPosition() ? hud->BombPosition()->position() : t->position();
    GameObject* flying = picture->gameObject;
    // The callback runs after this item is gone, so it captures the picture's reference, not
    // `this`, and checks it again.
    Ref<GameObject> keep = flying;
    Countdowns::Move(t, target, kFlyTime)->SetCompleteFunction([keep] {
        if (GameObject* g = keep.get()) g->scene()->Destroy(g);
    });
}

void ItemTankSpeedController::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemTankSpeedAffect();
}
void ItemBulletRateController::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemBulletRateAffect();
}
void ItemBulletRaysController::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemBulletRaysAffect();
}
void ItemBulletDamageController::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemBulletDamageAffect();
}
void Item_ShieldSkill_Controller::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemShieldSkillAffect();
}
void Item_MissileSkill_Controller::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemMissileSkillAffect();
}
void Item_ExtraMissileSkill_Controller::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemExtraMissileSkillAffect();
}
void Item_LaserSkill_Controller::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemLaserSkillAffect();
}
void Item_LightningSkill_Controller::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemLightningSkillAffect();
}
void Item_ExplodeSkill_Controller::Affect() {
    BaseItemController::Affect();
    PlayerItemAffect::ItemExplodeSkillAffect();
}
