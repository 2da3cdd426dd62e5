#include <benchmark/benchmark.h>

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
#include "player/MegaLaserManagerController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"

namespace {

// The game scene with a wave of 150 target drones (they sway and never die, so the lane stays full) and
// the tank in play aiming by itself (scheme 3). With `beam` the gauge has filled and the mega laser
// fires through the wave for the whole run; without, the tank fires its gun at the same wave.
struct MegaLaserRig {
    Scene scene;
    LaserController* beam = nullptr;

    explicit MegaLaserRig(bool firing) {
        BuildHeadlessGame(scene, "flakstorm-bench-megalaser");
        auto* finder = scene.CreateGameObject("Targets")->AddComponent<TargetListFinder>();
        // Ten columns across the tank's lane and beyond, fifteen rows up the screen.
        for (int i = 0; i < 150; ++i)
            AddTargetDrone(scene, *finder, {float(i % 10) * 0.5f - 2.25f, float(i / 10) * 0.9f - 4, 0},
                           float(i));
        scene.EndBuild();
        for (int f = 0; f < 3; ++f) scene.Frame(Time::headlessFrameTime);

        GameController* gc = scene.FindObjectOfType<GameController>();
        GameStatsController* stats = scene.FindObjectOfType<GameStatsController>();
        PlayerController* tank = PlayerController::instance;
        auto* level = scene.CreateGameObject("Level")->AddComponent<LevelController>();
        level->levelUtility = finder;
        // Only a registry and target finder here: its wave state machine stays off, with no waves to run.
        level->SetEnabled(false);
        gc->levelController = level;
        gc->state = GameController::State::INGAME;
        gc->mode = GameController::Mode::SURVIVAL;
        stats->NewTempProgress();
        stats->config.touchId = 3;
        PlayerActivator::OnClickChangeTouch(3);
        tank->OnPlayerInGame();
        for (int f = 0; f < 480; ++f) scene.Frame(Time::headlessFrameTime);  // drive-in to action
        beam = tank->megaLaserController.get();
        MegaLaserManagerController* manager = gc->megaLaserManagerController;
        if (firing && manager && beam) {
            // A beam that outlasts the run.
            manager->megaLaserTime = 1e6f;
            beam->SetDuration(1e6f, false);
            stats->playerStatsData.megaLaserMaxPart = 1;
            manager->Eat();
        }
        // Warm-up: the charge, the beam's first seconds, every pool and list at its working size.
        for (int f = 0; f < 900; ++f) scene.Frame(Time::headlessFrameTime);
    }
};

void BM_MegaLaserFrame(benchmark::State& state) {
    bool firing = state.range(0) != 0;
    MegaLaserRig rig(firing);
    RunFramesCountingAllocs(state, rig.scene);
    state.counters["beam_firing"] = rig.beam && rig.beam->isFiring ? 1 : 0;
    state.SetLabel(firing ? "mega laser through 150 enemies" : "gun at 150 enemies");
}
BENCHMARK(BM_MegaLaserFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
