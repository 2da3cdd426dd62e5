#include "fx/TrailFXController.h"

#include <string>

#include "components/DestroySystem.h"
#include "core/BaseGameController.h"
#include "fx/ParticleLifetime.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

float TrailFXController::ParticleLifetime(const std::vector<Ref<ParticleSystem>>& particles) {
    return ::ParticleLifetime(particles);
}

void TrailFXController::Detach() {
    BaseGameController* game = BaseGameController::instance;
    if (Transform* holder = game ? game->trailFxParent : nullptr)
        transform->SetParent(holder, true);
    else {
        // Fade at the scene root instead: under the hidden projectile it would never tick.
        Log::Line("Can't find trailFxParent for " + Helpers::GoInfo(this));
        transform->SetParent(nullptr, true);
    }
    for (const Ref<ParticleSystem>& p : particles)
        if (ParticleSystem* ps = p.get()) ps->Stop();
}

void TrailFXController::MoveToTrailFXParentAndSendPoolDestroy(DestroySystem* system) {
    // The trail is a part of its projectile: what it keeps of the projectile is the projectile's own,
    // whoever ended the projectile's flight (see Object::RunningAs).
    Object::RunningAs running(gameObject);
    destroySystem = system;
    parent = transform->parent();
    pose_.Remember(*transform);
    Detach();
    if (Countdown* c = fadeCountdown_.get(); c && !c->isRemoved()) {
        c->RestartCountdown(time);
        return;
    }
    Countdown* c = Countdowns::Function(
        this, [this] { Faded(); }, time);
    c->SetDestroyOnComplete(false);
    fadeCountdown_ = c;
}

void TrailFXController::Faded() {
    Transform* home = parent.get();
    if (!home) {
        // The projectile was destroyed for good meanwhile: nothing to go back to.
        gameObject->scene()->Destroy(gameObject);
        return;
    }
    pose_.Restore(*transform, home);
    if (DestroySystem* ds = destroySystem.get()) ds->PoolDestroyFromTrail();
}

void TrailFXController::MoveToTrailFXParentAndDestroy() {
    Detach();
    gameObject->scene()->Destroy(gameObject, time);
}
