/*
 * Times each life with one stored countdown that returns the object to the pool, built by
 * EnsureCountdown and restarted by ExtraReuse.
 */
#include "fx/FX_AutoPoolDestroy.h"

#include "fx/ParticleLifetime.h"
#include "platform/GameObject.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

Countdown* FX_AutoPoolDestroy::EnsureCountdown() {
    if (Countdown* c = destroyCountdown.get(); c && !c->isRemoved()) return c;
    // The result is stored in `time`, so a countdown rebuilt later uses the same length.
    if (time <= 0) time = ParticleLifetime(particles);
    Ref<GameObject> self(gameObject);
    Countdown* c = Countdowns::Function(
        this, [self] { PoolManager::PoolDestroy(self); }, time);
    // Kept after completion for the next restart, and idle until a hand-out starts it.
    c->SetDestroyOnComplete(false)->Deactivate();
    destroyCountdown = c;
    return c;
}

void FX_AutoPoolDestroy::ExtraFirstInstantiateInit() {
    EnsureCountdown();
}

void FX_AutoPoolDestroy::ExtraReuse() {
    EnsureCountdown()->RestartCountdown();
}

void FX_AutoPoolDestroy::ForceDestroy() {
    if (Countdown* c = destroyCountdown.get()) c->Deactivate();
    PoolManager::PoolDestroy(gameObject);
}
