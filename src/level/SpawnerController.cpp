/*
 * Counts down to each burst and hands the firing to a WaveInstantiator. Update lowers `countdown`
 * while the spawner is on; at zero CheckSpawn asks the extra condition, starts a burst and sets
 * the next wait. The wave calls back through WaveInstantiateComplete, where a one-shot spawner
 * turns itself off.
 */
#include "level/SpawnerController.h"

#include "level/InstantiateTypeSingle.h"
#include "level/WaveInstantiator.h"
#include "platform/Random.h"
#include "platform/Time.h"

void SpawnerController::Start() {
    if (WaveInstantiator* wave = waveInstantiator.get())
        wave->ManualStart(this);
    else
        missing_.Report(this, "waveInstantiator");
    // Comes after the wave's ManualStart because the first wait may include the wave's
    // GetDuration.
    ResetInitialCountdown();
}

void SpawnerController::Update() {
    CheckSpawn();
}

void SpawnerController::Activate() {
    isActivating = true;
}

void SpawnerController::ActivateRestart() {
    isActivating = true;
    ResetInitialCountdown();
}

void SpawnerController::Deactivate() {
    isActivating = false;
    if (WaveInstantiator* wave = waveInstantiator.get())
        if (InstantiateTypeSingle* pattern = wave->instantiateType.get())
            pattern->DeactivateFromSpawnerController();
}

// Checks neither `isActivating` nor the extra condition, and leaves the countdown as it is.
void SpawnerController::Spawn() {
    if (WaveInstantiator* wave = waveInstantiator.get()) wave->Spawn();
}

bool SpawnerController::SpawningCondition() {
    return isActivating && ExtraShootingCondition();
}

bool SpawnerController::ExtraShootingCondition() {
    BaseConditionSystem* condition = extraSpawnCondition.get();
    return condition ? condition->Result() : true;
}

float SpawnerController::FullPeriod() {
    float jitter = randomInterval != 0 ? Random::Range(-randomInterval, randomInterval) : 0.f;
    WaveInstantiator* wave = waveInstantiator.get();
    // The scale covers rate and jitter but not the burst: rate 0.5, jitter +0.1, scale 0.5 and a
    // burst of 0.3 give 0.6 * 0.5 + 0.3 = 0.6 seconds.
    return (spawningRate + jitter) * periodScale + (wave ? wave->GetDuration() : 0.f);
}

void SpawnerController::SetCountdown() {
    countdown = FullPeriod();
}

void SpawnerController::ResetInitialCountdown() {
    // The flags are tried in this order, so initialSameAsRate wins over initialHalfAsRate, and
    // both win over randomInitial.
    if (initialSameAsRate) {
        randomInitial = false;
        SetCountdown();
    } else if (initialHalfAsRate) {
        // Halves the burst length too, since FullPeriod already includes it.
        countdown = FullPeriod() * 0.5f;
    } else if (randomInitial) {
        countdown = Random::Range(minInitialCountdownTime, maxInitialCountdownTime) * periodScale;
    } else {
        countdown = minInitialCountdownTime * periodScale;
    }
}

void SpawnerController::WaveInstantiateComplete() {
    // Only the spawner goes off: wound-up volleys of the last shot still fire.
    if (autoDeactivate) isActivating = false;
}

void SpawnerController::CheckSpawn() {
    // The countdown stands still while the spawner is off, which lets Activate resume it.
    if (!isActivating) return;
    countdown -= Time::deltaTime();
    if (countdown > 0) return;
    if (SpawningCondition()) {
        WaveInstantiator* wave = waveInstantiator.get();
        // If the previous burst is still firing, this one is dropped, not queued, and a whole new
        // period begins.
        if (wave && !wave->firing()) wave->Spawn();
        SetCountdown();
    } else if (autoDeactivate) {
        // A one-shot spawner gets a single try: a failed condition at zero turns it off without a
        // shot.
        isActivating = false;
    }
    // Otherwise the countdown stays at or below 0: the spawner fires on the first frame the condition
    // holds again.
}

void SpawnerControllers::Activate(const std::vector<Ref<SpawnerController>>& spawners) {
    for (const Ref<SpawnerController>& s : spawners)
        if (SpawnerController* spawner = s.get()) spawner->Activate();
}

void SpawnerControllers::Deactivate(const std::vector<Ref<SpawnerController>>& spawners) {
    for (const Ref<SpawnerController>& s : spawners)
        if (SpawnerController* spawner = s.get()) spawner->Deactivate();
}
