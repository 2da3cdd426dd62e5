/*
 * Runs two countdowns side by side: one ends the life, the other calls SpawnStep, which starts it
 * again while enough time is left. EnsureCountdowns rebuilds either one if it is gone or removed,
 * so ExtraReuse can restart both without checking them.
 */
#include "fx/MultipleParticleFX_PoolReuse.h"

#include "audio/Sound.h"
#include "fx/ParticleFXExecutor.h"
#include "platform/GameObject.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

void MultipleParticleFX_PoolReuse::EnsureCountdowns() {
    if (Countdown* c = survivalCountdown.get(); !c || c->isRemoved()) {
        Ref<GameObject> self(gameObject);
        c = Countdowns::Function(
            this, [self] { PoolManager::PoolDestroy(self); }, survivalTime);
        c->SetDestroyOnComplete(false)->Deactivate();
        survivalCountdown = c;
    }
    if (Countdown* c = spawnCountdown.get(); !c || c->isRemoved()) {
        c = Countdowns::Function(
            this, [this] { SpawnStep(); }, delta);
        c->SetDestroyOnComplete(false)->Deactivate();
        spawnCountdown = c;
    }
}

void MultipleParticleFX_PoolReuse::ExtraFirstInstantiateInit() {
    EnsureCountdowns();
}

void MultipleParticleFX_PoolReuse::ExtraReuse() {
    EnsureCountdowns();
    // Restarted before the first SpawnStep(), which compares `delta` with the time left on this
    // countdown.
    survivalCountdown->RestartCountdown();
    SpawnStep();
    spawnCountdown->RestartCountdown();
}

void MultipleParticleFX_PoolReuse::SpawnStep() {
    if (ParticleFXPositionExecutor* fx = positionFXExecutor.get()) {
        missing_.Found();
        fx->Execute(transform->position() + direction.value3());
    } else {
        missing_.Report(this, "positionFXExecutor");
    }
    if (Sound* s = sound.get()) s->Play();
    if (BaseExecutor* e = extraExecutor.get()) e->Execute();
    Countdown* survival = survivalCountdown.get();
    Countdown* spawn = spawnCountdown.get();
    // The comparison is strict, so no spawn is due at the very moment of return. With `delta` 0.5
    // and `survivalTime` 1, the step at 0.5 s finds no more than 0.5 s left and schedules nothing:
    // two spawns in all.
    if (survival && spawn && delta < survival->countdown) spawn->RestartCountdown();
}
