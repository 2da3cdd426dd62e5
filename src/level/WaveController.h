#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "data/LevelsJson.h"
#include "platform/Object.h"
#include "platform/Template.h"

class Countdown;
class ItemDropperSpawnerController;
class LevelController;

// One wave of a level: each enemy group sends its enemies one by one, evenly spaced over the wave's
// length (the first at once, the last at the length), and the wave tells the level when every group is
// done. Cloned by the level for each wave and destroyed by it; its timers die with it.
class WaveController : public MyBehaviour {
public:
    ItemDropperSpawnerController* itemDropperSpawner = nullptr;
    int waveId = 0;
    WaveJson waveData;
    // Per group, in the order of waveData.aircrafts.
    std::vector<Ref<Countdown>> enemySpawnCountdowns;
    std::vector<Prefab> enemyPrefabs;
    std::vector<int> enemiesSpawned;
    // Groups that have sent all their enemies.
    int enemyTypesSpawned = 0;

    // Called by the level right after cloning the wave. `dropperTime`: seconds before the first dropper.
    void ManualStart(int waveId, float dropperTime);
    // Stops the wave at once: its spawn and dropper timers are halted and nothing more is sent. The
    // level calls it when it destroys the wave, since the object itself only goes at the end of the
    // frame and its timers could still fire in it.
    void StopWave();
    bool isStopped() const { return ended_; }

private:
    void SpawnEnemy(int group);
    Ref<LevelController> level_;
    std::vector<int> quantities_;
    bool ended_ = false;
};
