/*
 * Times a burst of volleys: Spawn only raises firing_, and Update counts down, fires through the
 * pattern and reports the finished burst to the spawner. ManualStart must come first, since Update
 * does nothing without a bound spawner. A spawner that is off freezes countdown_ and iWave where
 * they are.
 */
#include "level/WaveInstantiator.h"

#include "audio/Sound.h"
#include "level/InstantiateTypeSingle.h"
#include "level/SpawnerController.h"
#include "platform/Time.h"

void WaveInstantiator::ManualStart(SpawnerController* spawnController) {
    spawnController_ = spawnController;
    if (!many) {
        shiftTime = 0;
        quantity = 1;
    }
    if (quantity <= 0) quantity = 1;
    ManualStartAttributes();
}

void WaveInstantiator::SetQuantity(int newQuantity) {
    quantity = newQuantity > 0 ? newQuantity : 1;
}

float WaveInstantiator::GetDuration() const {
    int volleys = quantity > 0 ? quantity : 1;
    // Three volleys 0.2 s apart last 0.4 s, as only the gaps count.
    return shiftTime * float(volleys - 1);
}

void WaveInstantiator::Spawn() {
    firing_ = true;
}

void WaveInstantiator::DoSpawn() {
    if (InstantiateTypeSingle* pattern = instantiateType.get()) {
        missingPattern_.Found();
        pattern->StartSpawn();
    } else {
        missingPattern_.Report(this, "instantiateType");
    }
}

void WaveInstantiator::SpawnAWave() {
    if (Sound* s = sound.get()) s->Play();
    DoSpawn();
}

void WaveInstantiator::Update() {
    SpawnerController* spawner = spawnController_.get();
    if (!firing_ || !spawner || !spawner->isActivating) return;
    countdown_ -= Time::deltaTime();
    if (countdown_ > 0) return;
    // A volley whose condition fails is skipped but still counted.
    if (spawner->isActivating && spawner->ExtraShootingCondition()) SpawnAWave();
    ++iWave;
    // Set, not added to, so overshoot is dropped: 0.1 s with frames of 0.06 s gives a volley every
    // 0.12 s.
    countdown_ = shiftTime;
    if (iWave >= quantity) {
        // Cleared before the call, so a Spawn() made from WaveInstantiateComplete starts a fresh
        // burst.
        firing_ = false;
        iWave = 0;
        countdown_ = 0;
        spawner->WaveInstantiateComplete();
    }
}

SpawnerController* WaveInstantiator::spawnController() const {
    return spawnController_.get();
}
