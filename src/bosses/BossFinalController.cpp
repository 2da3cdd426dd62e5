/*
 * Runs a boss that passes through three forms on one object. The start step drops it in from above
 * the play zone, and the end of that tween makes it ready. When either of the first two forms is
 * emptied, BossFinal_ZeroHealthExecutor advances the shared BossFinal_State, which the health bar
 * also reads, and swaps the visible object and the boss's damage system. The first form flies
 * between random points; leaving it cancels those flights and hands the transform to
 * BossFinal_2_Movement, which follows a path around a centre pushed sideways by
 * BossFinal_23_CenterMovement.
 */
#include "bosses/BossFinalController.h"

#include <algorithm>

#include "bosses/BossTracking.h"
#include "components/ValueComponents.h"
#include "core/BaseGameController.h"
#include "level/HudView.h"
#include "level/SpawnerController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Easing.h"
#include "toolkit/Helpers.h"

void BossFinalController::ManualStart_Attributes() {
    Transform* holder = transform->parent();
    // Done before the base start, which runs the step that moves the boss. A circling centre left
    // under the boss would be dragged along by the very object whose position is computed from it.
    for (const Ref<GameObject>& g : detached)
        if (GameObject* o = g.get()) o->transform->SetParent(holder, true);
    BossController::ManualStart_Attributes();
}

void BossFinalController::OnDestroy() {
    for (const Ref<GameObject>& g : detached)
        if (GameObject* o = g.get(); o && o->transform->parent() != transform)
            gameObject->scene()->Destroy(o);
    BossController::OnDestroy();
}

void BossFinal_ExtraStartExecutor::Execute() {
    if (GameObject* o = object1.get()) o->SetActive(true);
    if (GameObject* o = object2.get()) o->SetActive(false);
    if (GameObject* o = object3.get()) o->SetActive(false);
    BossController* boss = bossController.get();
    if (!boss) return;
    // With a play zone top of 5 the boss starts at y 8 and eases down to y 1 over moveInTime.
    boss->transform->SetPosition({0, BaseGameController::instance->playZone.top + 3, 0});
    Ref<BossController> b(boss);
    Countdowns::Move(boss->transform, {0, 1, 0}, moveInTime)->SetInOut(Easing::Out)->SetCompleteFunction([b] {
        // MoveInPositionReady itself does not check for dying, so without this test a boss already
        // in its death sequence would get its colliders and guns back.
        if (b && !b->isBossDieExecuted) b->MoveInPositionReady();
    });
}

void BossFinal_MaxHealthExecutor::Execute() {
    MaxHealth* max = maxHealth.get();
    if (!max) return;
    // Sums the current healths, so it has to run while the pools are still full. Pools of 100, 150
    // and 200 give 450; a missing pool counts as 0.
    max->maxHealth =
        (health1 ? health1->health : 0) + (health2 ? health2->health : 0) + (health3 ? health3->health : 0);
}

float BossFinal_UpdateHealthUISystem::Fraction(float _input) {
    MaxHealth* max = maxHealth.get();
    if (!max || max->maxHealth <= 0) return 0;
    int form = state ? state->state : 0;
    float rest2 = health2 ? health2->health : 0, rest3 = health3 ? health3->health : 0;
    // _input is the health of the form showing, and the pools of later forms are added to it. With
    // pools of 100, 150 and 200, form 0 at 40 gives 390 / 450, about 0.87, and form 1 at 75 gives
    // 275 / 450, about 0.61.
    float left = form == 0 ? _input + rest2 + rest3 : form == 1 ? _input + rest3 : _input;
    return std::clamp(left / max->maxHealth, 0.f, 1.f);
}

void BossFinal_UpdateHealthUISystem::UpdateHealth(float _input) {
    if (HudView* screen = HudView::current) screen->UpdateHealthBoss(Fraction(_input));
}

void BossFinal_ZeroHealthExecutor::Execute() {
    BossFinal_State* s = state.get();
    BossController* boss = bossController.get();
    if (!s || !boss || s->state != form || boss->isBossDieExecuted) return;
    BossFinal_ExtraStartExecutor* info = extraStartInfo.get();
    if (form == 0) {
        // Advanced before anything is swapped, so another run for form 0 already fails the test
        // above.
        s->state = 1;
        // The base class sends bomb and mega laser damage through this reference, so it must point
        // at the new form or those hits would go to the emptied one.
        boss->takeDamageSystem = takeDamage2;
        if (info && info->object1) info->object1->SetActive(false);
        if (info && info->object2) info->object2->SetActive(true);
        if (BaseExecutor* fx = explodeExecutor.get()) fx->Execute();
        // Each flight schedules the next on completion, so a flight left running would keep
        // fighting the circling movement for the same transform.
        if (BossFinal_1_Movement* m = phase1Movement.get()) Countdowns::Destroy(m->moveCountdown);
        if (Transform* c = center23.get()) {
            c->SetPosition({transform->position().x, 2, 0});
            if (auto* drift = c->gameObject->GetComponent<BossFinal_23_CenterMovement>())
                drift->startMoving = true;
        }
        // Called once the flight is cancelled and the centre placed, because it records the boss's
        // present position as the start of the blend.
        if (BossFinal_2_Movement* m = phase2Movement.get()) m->ApplyToPath();
    } else if (form == 1) {
        s->state = 2;
        boss->takeDamageSystem = takeDamage3;
        if (info && info->object2) info->object2->SetActive(false);
        if (info && info->object3) info->object3->SetActive(true);
        if (BaseExecutor* fx = explodeExecutor.get()) fx->Execute();
    }
    // A form change keeps the guns on: the next form's guns restart with it. Guns held off by a bomb or
    // by the tank's death stay off; the step that ends the hold switches the new form's guns on.
    boss->TryActivateSpawnBullet();
}

void BossFinal_1_Movement::Execute() {
    NewRun();
}

void BossFinal_1_Movement::NewRun() {
    // Each flight restarts the guns, unless they are held off (a bomb's pause, the tank not in action).
    BossController* boss = bossController.get();
    // Only the guns depend on this test; the flight below goes on even while they are held off.
    if (boss && boss->MayResumeGuns())
        for (const Ref<SpawnerController>& r : spawners)
            if (SpawnerController* s = r.get()) s->ActivateRestart();
    Transform* t = bossTransform.get();
    if (!t) return;
    const PlayZone& zone = BaseGameController::instance->playZone;
    // Keeps 5 units from each side: a zone from -8 to 8 gives x between -3 and 3.
    Vector3 to{Random::Range(zone.left + 5, zone.right - 5), Random::Range(1.f, 3.f), 0};
    Ref<BossFinal_1_Movement> self(this);
    // By default a run takes 1.2 seconds of waiting plus 1.6 of flight, then NewRun is called
    // again, 2.8 seconds in all.
    moveCountdown = Countdowns::Move(t, to, flyTime)
                        ->SetInOut(Easing::InOut)
                        ->SetDelay(reFlyTime)
                        ->SetCompleteFunction([self] {
                            if (self) self->NewRun();
                        });
}

void BossFinal_2_Movement::ApplyToPath() {
    Transform* t = objectTransform.get();
    if (!t) return;
    applyPath_ = true;
    startPoint = t->position();
    startTime_ = Time::time();
    // The callback is empty because this countdown serves only as the clock of the blend in
    // FixedUpdate.
    goToPositionCountdown = Countdowns::Function(
        this, [] {}, 5);
}

void BossFinal_2_Movement::FixedUpdate() {
    Transform* t = objectTransform.get();
    if (!applyPath_ || !t || path.empty()) return;
    // Distance comes from the time since ApplyToPath: at speed 2.2 it is 11 units after 5 seconds.
    // The point is relative to the centre, whose position is added next.
    Vector2 p = path.GetPointAtDistance((Time::time() - startTime_) * speed);
    if (Transform* c = center23.get()) {
        p.x += c->position().x;
        p.y += c->position().y;
    }
    if (Countdown* blend = goToPositionCountdown.get()) {
        float f = blend->percent();
        float e = Easing::EaseOut(f, Easing::_1_Sine);
        // The blend aims at the moving path point, not a fixed one. From a start x of 4 towards a
        // path x of 0, an e of 0.25 gives x 3.
        t->SetPosition({startPoint.x + (p.x - startPoint.x) * e, startPoint.y + (p.y - startPoint.y) * e, 0});
    } else {
        t->SetPosition({p.x, p.y, 0});
    }
}

void BossFinal_23_CenterMovement::FixedUpdate() {
    Rigidbody2D* body = rigidbody.get();
    if (!startMoving || !body) return;
    // The force has no vertical part, so the steering is sideways only.
    body->AddForce({BossTrackingForceX(BaseGameController::instance->playZone,
                                       PlayerController::instance->transform->position().x,
                                       body->position().x, distanceFromBorder, force, 2),
                    0});
}

bool BossFinal_IsPlayerAction_ConditionSystem::Result() {
    BossController* boss = bossController.get();
    PlayerController* p = PlayerController::instance;
    // A missing boss does not block the guns, but a missing player does. Unlike MayResumeGuns,
    // this does not look at a bomb's pause.
    return p && p->playerState == PlayerController::PlayerState::ACTION &&
           (!boss || !boss->isBossDieExecuted);
}
