/*
 * Turns one wave's data into timed spawn requests to the level. ManualStart builds a halted timer
 * for each group and sends every group's first enemy; from then on SpawnEnemy counts what was sent
 * and restarts the group's timer until its quantity is reached. The last group to finish sets
 * ended_ and tells the level. StopWave sets the same flag but reports nothing.
 */
#include "level/WaveController.h"

#include <string>

#include "core/GameController.h"
#include "level/ItemDropperSpawnerController.h"
#include "level/LevelController.h"
#include "level/PrefabList.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

void WaveController::ManualStart(int id, float dropperTime) {
    waveId = id;
    LevelController* level = gameObject->GetComponentInParent<LevelController>();
    if (!level) level = LevelController::Current();
    level_ = level;
    GameController* gc = GameController::Current();
    if (!level || id < 0 || id >= int(level->levelData.waves.size())) {
        Log::Line("Can't find wave " + std::to_string(id));
        return;
    }
    waveData = level->levelData.waves[size_t(id)];
    bool survival = level->IsSurvival();
    size_t groups = waveData.aircrafts.size();
    enemySpawnCountdowns.assign(groups, Ref<Countdown>());
    enemyPrefabs.assign(groups, Prefab());
    enemiesSpawned.assign(groups, 0);
    quantities_.assign(groups, 1);
    enemyTypesSpawned = 0;
    for (size_t i = 0; i < groups; ++i) {
        const AircraftJson& group = waveData.aircrafts[i];
        enemyPrefabs[i] = gc && gc->enemyPrefabs ? gc->enemyPrefabs->GetPrefab(group.id) : Prefab();
        quantities_[i] = group.Quantity(survival);
        int g = int(i);
        Countdown* c = Countdowns::Function(
            this, [this, g] { SpawnEnemy(g); }, waveData.SpawnInterval(g, survival));
        // Kept after it completes because SpawnEnemy restarts the same countdown for each further
        // enemy, and halted until the first has been sent.
        if (c) c->SetCountdownName(group.id)->SetDestroyOnComplete(false)->Deactivate();
        enemySpawnCountdowns[i] = c;
    }
    // Each group's first enemy comes at the wave's start.
    for (size_t i = 0; i < groups && !ended_; ++i) SpawnEnemy(int(i));
    // Without groups SpawnEnemy is never called, so the end must be reported from here.
    if (groups == 0) {
        ended_ = true;
        level->CurrentWaveEnded_WaveController();
        return;
    }
    // The first round of spawns may already have ended the wave, as with two groups of one enemy
    // each; no droppers are started then.
    if (itemDropperSpawner && !ended_) itemDropperSpawner->ManualStart(dropperTime);
}

void WaveController::StopWave() {
    ended_ = true;
    for (const Ref<Countdown>& r : enemySpawnCountdowns)
        if (Countdown* c = r.get()) c->Deactivate();
    if (itemDropperSpawner) itemDropperSpawner->Stop();
}

void WaveController::SpawnEnemy(int i) {
    LevelController* level = level_.get();
    if (!level || ended_) return;
    size_t g = size_t(i);
    if (enemyPrefabs[g]) level->DoSpawnEnemy(enemyPrefabs[g]);
    GameController* gc = GameController::Current();
    // Returns before counting, so in this debug mode a group never fills up and the wave doesn't
    // end by itself.
    if (gc && gc->debugEndlessWaveLendth) {
        if (Countdown* c = enemySpawnCountdowns[g].get()) c->RestartCountdown();
        return;
    }
    // A blocked ground unit counts too: the group's quantity is what the wave sends, not what appears.
    enemiesSpawned[g] += 1;
    // With a quantity of 3, the start sends one and the timer two more; the third call ends the
    // group and leaves its timer unstarted.
    if (enemiesSpawned[g] >= quantities_[g]) {
        enemyTypesSpawned += 1;
        if (enemyTypesSpawned >= int(quantities_.size())) {
            ended_ = true;
            level->CurrentWaveEnded_WaveController();
        }
        return;
    }
    if (Countdown* c = enemySpawnCountdowns[g].get()) c->RestartCountdown();
}
