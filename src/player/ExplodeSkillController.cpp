/*
 * Turns player hits on enemies into pooled orbs that do damage on contact. EnemyHit passes three
 * gates in turn (skill on, player may shoot, timer ready) before it asks for an orb and runs
 * fxExecutor twice. ShootFX, which PlayerExplode_ShootFX_Executor calls on the current player's
 * skill, swaps sides on each call. An orb gets its timers in ManualInstantiateInit, and
 * ManualReuse starts its life afresh.
 */
#include "player/ExplodeSkillController.h"

#include "components/DestroySystem.h"
#include "enemies/EnemyController.h"
#include "level/Instantiator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "toolkit/Countdown.h"

void ExplodeSkillController::Start() {
    countdown = Countdown::New(gameObject, deltaTime)->SetCountdownName("ExplodeSkill")->ReadyAtStart();
}

void ExplodeSkillController::EnemyHit(Vector3 position) {
    if (!isActivating || !PlayerActivator::CanShoot()) return;
    Countdown* c = countdown.get();
    // Asked after the other gates, because a ready timer restarts on being asked: a hit they
    // refuse must not use up the cycle.
    if (!c || !c->IsReadyAndRestart()) return;
    Instantiator* spawn = instantiator.get();
    if (!spawn) {
        Log::Line("Can't find instantiator " + gameObject->name);
        return;
    }
    Vector3 at{position.x + Random::Range(-1.f, 1.f), position.y + Random::Range(-1.f, 1.f), 0};
    spawn->InstantiatePrefab(at, Rotation{});
    if (showDebug) Log::Line("Explode orb at x " + std::to_string(at.x) + " y " + std::to_string(at.y));
    if (BaseExecutor* fx = fxExecutor.get()) {
        fx->Execute();
        fx->Execute();
    }
}

void ExplodeSkillController::ShootFX() {
    if (BaseExecutor* fx = (isLeft ? leftFX : rightFX).get()) fx->Execute();
    // Flips even when the chosen side has no effect, so the turns stay in step.
    isLeft = !isLeft;
}

void PlayerExplode_ShootFX_Executor::Execute() {
    PlayerController* p = PlayerController::instance;
    if (ExplodeSkillController* skill = p ? p->explodeSkillController.get() : nullptr) skill->ShootFX();
}

void PlayerExplodeOrbController::ManualInstantiateInit() {
    countdown = Countdown::New(gameObject, deltaTime)->SetCountdownName("OrbHit")->ReadyAtStart();
    Ref<DestroyExecutor> die = destroyExecutor;
    destroyCountdown = Countdown::New(gameObject, survivalTime)->SetCountdownName("OrbLife");
    destroyCountdown->SetDestroyOnComplete(false)->SetCompleteFunction([die] {
        if (DestroyExecutor* d = die.get()) d->Execute();
    });
    // Left stopped until ManualReuse restarts it, so an orb still waiting to be used does not run
    // out its life.
    destroyCountdown->Deactivate();
}

void PlayerExplodeOrbController::ManualReuse() {
    if (DestroyExecutor* d = destroyExecutor.get())
        if (DestroySystem* system = d->destroySystem.get()) system->Reactivate();
    if (Countdown* c = destroyCountdown.get()) c->RestartCountdown();
    if (BaseExecutor* fx = particleExecutor.get()) fx->Execute();
}

void PlayerExplodeOrbController::OnTriggerStay2D(Collider2D* other) {
    // Contacts with other tags leave before the timer is asked, so they cannot spend the orb's
    // next hit.
    if (!other || other->gameObject->tag != "Enemy") return;
    Countdown* c = countdown.get();
    if (!c || !c->IsReadyAndRestart()) return;
    PlayerController* p = PlayerController::instance;
    if (EnemyController* enemy = EnemyController::Find(other))
        enemy->PlayerBulletHit_FromPlayerBullet(p ? p->explodeDamage : 0);
}
