/*
 * Takes a missile through a rise and a fall, told apart by showState. The start lowers it, Update
 * waits for it to climb far enough above the play zone, and ShowState swaps the look, enables the
 * collider and turns the direction down. The reuse executor puts all of that back to rising for
 * the next life.
 */
#include "enemies/EnemyNormalBigMissileController.h"

#include "components/TransformExecutors.h"
#include "core/BaseGameController.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {
void Look(SpriteRenderer* sprite, ParticleSystem* trail, bool on) {
    if (sprite) sprite->SetEnabled(on);
    if (!trail) return;
    // Stopping also clears particles already in the air, so the old trail vanishes together with
    // its sprite.
    if (on)
        trail->Play();
    else
        trail->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
}
}  // namespace

void EnemyNormalBigMissileController::ManualStartAttributes_NormalEnemyController() {
    showState = false;
    transform->TranslateWorld({0, -kStartDrop, 0});
}

void EnemyNormalBigMissileController::Update() {
    CheckRunAwayRemoval();
    if (showState) return;
    // Repeated during the whole rise, so a collider switched on elsewhere is off again at the next
    // Update.
    if (BoxCollider2D* c = collider.get(); c && c->enabled()) c->SetEnabled(false);
    if (transform->position().y > BaseGameController::instance->playZone.top + kTurnAboveTop) ShowState();
}

void EnemyNormalBigMissileController::ShowState() {
    // Ends the waiting in Update, so the turn happens once per life.
    showState = true;
    Look(firstSprite.get(), firstTrail.get(), false);
    if (BoxCollider2D* c = collider.get()) c->SetEnabled(true);
    Look(secondSprite.get(), secondTrail.get(), true);
    if (VelocityExecutor2* v = velocityExecutor.get()) v->direction.SetValue({0, -1});
}

void EnemyNormalBigMissileReuseExtraExecutor::Execute() {
    EnemyNormalBigMissileController* missile = controller.get();
    if (!missile) return;
    if (BoxCollider2D* c = missile->collider.get()) c->SetEnabled(false);
    Look(missile->firstSprite.get(), missile->firstTrail.get(), true);
    Look(missile->secondSprite.get(), missile->secondTrail.get(), false);
    if (VelocityExecutor2* v = velocityExecutor.get()) v->direction.SetValue({0, 1});
    missile->showState = false;
}
