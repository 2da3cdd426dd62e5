/*
 * Schedules an effect's destruction from its particle lifetime, then lets the subclass tie its
 * particles to the background speed. That speed is read once at start, so a later change does not
 * reach an effect already showing.
 */
#include "fx/FX_AutoDestroy.h"

#include <string>

#include "backgrounds/BackgroundsController.h"
#include "core/BaseGameController.h"
#include "fx/ParticleLifetime.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "toolkit/Helpers.h"

void FX_AutoDestroy::Start() {
    for (const Ref<ParticleSystem>& p : particles)
        if (!p) Log::Line("Missing element: " + Helpers::GoInfo(this));
    // Scheduled before ExtraStart(), so an early return there still leaves the effect with an end.
    gameObject->scene()->Destroy(gameObject, ParticleLifetime(particles));
    ExtraStart();
}

bool FX_AutoDestroy::BackgroundsSpeed(float& speed) const {
    BaseGameController* game = BaseGameController::instance;
    BackgroundsController* backgrounds = game ? game->backgroundController : nullptr;
    if (!backgrounds) {
        Log::Line("Can't find backgroundController for " + Helpers::GoInfo(this));
        return false;
    }
    // `speed` is written only on success; both callers stop on false and leave the particle
    // settings as they were.
    speed = backgrounds->speed;
    return true;
}

void BombSmokeFXController::ExtraStart() {
    float speed = 0;
    if (!BackgroundsSpeed(speed)) return;
    ParticleSystem* first = particles.empty() ? nullptr : particles.front().get();
    if (!first) return;
    first->forceOverLifetime.enabled = true;
    // A background speed of 2 gives a force of -1.
    first->forceOverLifetime.x = speed * kForceFactor;
}

void HitGroundFXController::ExtraStart() {
    float speed = 0;
    if (!BackgroundsSpeed(speed)) return;
    for (const Ref<ParticleSystem>& p : particles) {
        ParticleSystem* ps = p.get();
        if (!ps) continue;
        ps->velocityOverLifetime.enabled = true;
        // A background speed of 2 gives a velocity of -2.904.
        ps->velocityOverLifetime.x = speed * kVelocityFactor;
    }
}
