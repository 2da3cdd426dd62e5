#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AllocCounter.h"
#include "content/SceneBuilder.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"

// The whole game scene built headless, quiet, seeded with 1, with a fresh data folder `dataDir` under
// the system's temporary folder; the scene is left open for building (EndBuild is the caller's).
inline void BuildHeadlessGame(Scene& scene, const char* dataDir) {
    Log::SetQuiet(true);
    Time::Reset();
    Time::SetHeadless(true);
    Random::InitState(1);
    std::string dir = (std::filesystem::temp_directory_path() / dataDir).string();
    std::filesystem::remove_all(dir);
    Storage::SetDataFolder(dir);
    BuildGameScene(scene);
    scene.BeginBuild();
}

// Runs one headless frame of `scene` per benchmark iteration and reports the heap allocations made
// inside the frames, per frame.
inline void RunFramesCountingAllocs(benchmark::State& state, Scene& scene) {
    size_t allocs = 0;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        scene.Frame(Time::headlessFrameTime);
        allocs += AllocCounter::count() - before;
    }
    state.counters["heap_allocs_per_frame"] = double(allocs) / double(state.iterations());
}
