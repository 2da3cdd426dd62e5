#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrameLoop.h"
#include "content/SceneBuilder.h"
#include "content/TargetDrones.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "level/LevelController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "player/LaserController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"
#include "player/PlayerStat.h"

namespace {

// The game scene with 150 target drones. With `tankInPlay` the tank is in play with every skill and
// upgrade at the top, aiming at the nearest drone (scheme 3) with its gun, missiles, extra missiles,
// lightning and a laser that never pauses; without, the tank stays out of play. The difference of the
// two is the tank's own per-frame work (its drivers, weapons, projectiles and their contacts).
struct TankRig {
    Scene scene;

    explicit TankRig(bool tankInPlay) {
        BuildHeadlessGame(scene, "flakstorm-bench-tank");
        GameObject* targets = scene.CreateGameObject("Targets");
        auto* finder = targets->AddComponent<TargetListFinder>();
        for (int i = 0; i < 150; ++i)
            AddTargetDrone(scene, *finder, {float(i % 15) * 0.7f - 4.9f, float(i / 15) * 1.1f - 1.5f, 0},
                           float(i));
        scene.EndBuild();
        for (int f = 0; f < 3; ++f) scene.Frame(Time::headlessFrameTime);

        GameController* gc = scene.FindObjectOfType<GameController>();
        GameStatsController* stats = scene.FindObjectOfType<GameStatsController>();
        PlayerController* tank = PlayerController::instance;
        auto* level = scene.CreateGameObject("Level")->AddComponent<TargetRangeLevel>();
        level->levelUtility = finder;
        gc->levelController = level;
        if (tankInPlay) {
            gc->state = GameController::State::INGAME;
            gc->mode = GameController::Mode::NORMAL;
            stats->NewTempProgress();
            stats->config.touchId = 3;
            PlayerActivator::OnClickChangeTouch(3);
            Progress& p = stats->tempProgress;
            p.skills = {3, 3, 3, 3, 3, 3};
            p.bulletDamageLevel = p.bulletRateLevel = p.bulletRaysLevel = p.tankSpeedLevel = 4;
            tank->OnPlayerInGame();
            if (LaserController* laser = tank->laserController.get()) laser->extraFireCondition = nullptr;
        }
        // Warm-up: the drive-in, the pools grown to the busiest moment, every list at its working size.
        for (int f = 0; f < 1200; ++f) scene.Frame(Time::headlessFrameTime);
    }
};

void BM_TankFrame(benchmark::State& state) {
    bool inPlay = state.range(0) != 0;
    TankRig rig(inPlay);
    RunFramesCountingAllocs(state, rig.scene);
    state.counters["objects"] = double(rig.scene.objectCount());
    // Projectiles in flight at the end, to show the weapons were firing.
    int flying = 0;
    if (GameController* gc = rig.scene.FindObjectOfType<GameController>())
        for (Transform* t : gc->cloneObjectsParent->children()) flying += t->gameObject->activeSelf();
    state.counters["projectiles_in_flight"] = flying;
    state.SetLabel(inPlay ? "tank at level 3 firing, 150 enemies" : "tank out of play, 150 enemies");
}
BENCHMARK(BM_TankFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
