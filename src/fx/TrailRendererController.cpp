#include "fx/TrailRendererController.h"

#include <string>

#include "components/DestroySystem.h"
#include "core/BaseGameController.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/TrailRenderer.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

float TrailRendererController::FadeTime() const {
    TrailRenderer* t = trail.get();
    return t ? t->time : 0;
}

void TrailRendererController::Detach() {
    if (!trail) Log::Line("Can't find trail in " + Helpers::GoInfo(this));
    BaseGameController* game = BaseGameController::instance;
    if (Transform* holder = game ? game->trailFxParent : nullptr)
        transform->SetParent(holder, true);
    else {
        // Fade at the scene root instead: under the hidden projectile it would never tick.
        Log::Line("Can't find trailFxParent for " + Helpers::GoInfo(this));
        transform->SetParent(nullptr, true);
    }
}

void TrailRendererController::Awake() {
    if (fadeCountdown_) return;
    Countdown* c = Countdowns::Function(
        this, [this] { Faded(); }, FadeTime());
    c->SetDestroyOnComplete(false)->Deactivate();
    fadeCountdown_ = c;
}

void TrailRendererController::MoveToTrailFXParentAndSendPoolDestroy(DestroySystem* system) {
    // The trail is a part of its projectile: what it keeps of the projectile is the projectile's own,
    // whoever ended the projectile's flight (see Object::RunningAs).
    Object::RunningAs running(gameObject);
    destroySystem = system;
    parent = transform->parent();
    pose_.Remember(*transform);
    Detach();
    if (Countdown* c = fadeCountdown_.get(); c && !c->isRemoved()) {
        c->RestartCountdown(FadeTime());
        return;
    }
    Countdown* c = Countdowns::Function(
        this, [this] { Faded(); }, FadeTime());
    c->SetDestroyOnComplete(false);
    fadeCountdown_ = c;
}

void TrailRendererController::Faded() {
    Transform* home = parent.get();
    if (!home) {
        gameObject->scene()->Destroy(gameObject);
        return;
    }
    pose_.Restore(*transform, home);
    // Switched off only when the projectile really went back to the pool: one handed out again meanwhile
    // is in play and keeps drawing its trail.
    DestroySystem* ds = destroySystem.get();
    if (ds && ds->PoolDestroyFromTrail())
        if (TrailRenderer* t = trail.get()) t->SetEnabled(false);
}

void TrailRendererController::MoveToTrailFXParentAndDestroy() {
    Detach();
    gameObject->scene()->Destroy(gameObject, FadeTime());
}

void TrailRendererController::ReEnable() {
    if (TrailRenderer* t = trail.get()) t->SetEnabled(true);
}
