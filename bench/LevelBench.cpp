#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocCounter.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "level/LevelController.h"
#include "level/PrefabList.h"
#include "level/StandIns.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kGunner = "Bench-Gunner";
constexpr int kEnemies = 150;
// Seconds between two shots of one gun: 150 guns keep about 2,000 bullets falling.
constexpr float kGunRate = 0.19f;

// The game scene in a mission with 150 stand-in enemies holding still on screen, each gun firing
// bullets that fall through the screen and leave (moved by their transforms: no physics bodies).
struct LevelRig {
    Scene scene;
    GameController* gc = nullptr;

    LevelRig() {
        Log::SetQuiet(true);
        Time::Reset();
        Time::SetHeadless(true);
        Random::InitState(11);
        auto dir = std::filesystem::temp_directory_path() / "flakstorm-level-bench";
        std::filesystem::remove_all(dir);
        Storage::SetDataFolder(dir.string());
        BuildGameScene(scene);
        standin::RegisterAll();
        standin::RegisterGunner(kGunner, kGunRate);
        GameObject* player = scene.Find("Player");
        PlayerController* original = player->GetComponent<PlayerController>();
        player->AddComponent<standin::Tank>();
        scene.Destroy(original);
        Frames(2);
        gc = scene.FindObjectOfType<GameController>();
        // Item droppers are cloned, not pooled (one clone every 15 s or so): kept out of the steady state.
        gc->itemManagerController->spawnDropperFirstTime = 1e6f;
        gc->enemyPrefabs->list.push_back(Templates::Find(kGunner));
        LevelJson level;
        level.length = 1e6f;
        level.boss = "Boss-Blimp";
        WaveJson wave;
        wave.length = 1e5f;  // the wave keeps running: its second enemy is far away
        wave.aircrafts = {{kGunner, 2}};
        level.waves = {wave};
        gc->levelsJson[0] = level;
        gc->levelStartBlockers[0].clear();
        GameStatsController::Instance()->config.hideTutorial = true;
        gc->OnClickMission_MenuScreen();
        gc->OnClickGo_BriefingScreen();
        for (int f = 0; f < 60 && gc->levelController->waveId < 0; ++f) Frames(1);
        LevelController* l = gc->levelController.get();
        Prefab gunner = Templates::Find(kGunner);
        while (int(l->normalEnemyControllers.size()) < kEnemies) l->DoSpawnEnemy(gunner);
        int i = 0;
        for (auto& r : l->normalEnemyControllers) {
            auto* e = static_cast<standin::Enemy*>(r.get());
            e->speed = 0;
            e->transform->SetPosition({float(i % 15) * 0.7f - 4.9f, 2 + float(i / 15) * 0.7f, 0});
            ++i;
        }
        // Warm-up: the pool holds what the busiest moment needs, the registries their working size.
        Frames(1200);
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) scene.Frame(Time::headlessFrameTime);
    }
};

// One whole frame of a level in full fight: the level, its wave and timers, 150 enemies with their guns,
// about 2,000 enemy bullets entering and leaving the registry, the pool.
void BM_LevelFrame(benchmark::State& state) {
    LevelRig rig;
    LevelController* level = rig.gc->levelController.get();
    size_t allocs = 0;
    double bullets = 0;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        rig.scene.Frame(Time::headlessFrameTime);
        allocs += AllocCounter::count() - before;
        bullets += double(level->enemyBulletControllers.size());
    }
    state.counters["heap_allocs_per_frame"] = double(allocs) / double(state.iterations());
    state.counters["enemies"] = double(level->LiveNormalEnemyCount());
    state.counters["enemy_bullets"] = bullets / double(state.iterations());
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
