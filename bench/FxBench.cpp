#include <benchmark/benchmark.h>

#include "FrameLoop.h"
#include "content/EffectTemplates.h"
#include "content/EffectsScene.h"
#include "core/GameController.h"
#include "fx/ParticleFXExecutor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "pool/PoolManager.h"

namespace {
struct HoldersOnlyGame : GameController {
    void Start() override {}
};

// A busy battle: two small explosions and three hit sparks start every frame, about 90 effects alive
// at once, all taken from the pool and returned by their own timers. One iteration is one frame
// (simulation only, no drawing).
void BM_FxBusyFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    Time::SetHeadless(true);
    SpriteLibrary::EnsureLoaded();
    EffectTemplates::RegisterAll();
    Scene scene;
    auto* pool = scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    auto* game = scene.CreateGameObject("GameController")->AddComponent<HoldersOnlyGame>();
    game->fxParent = scene.CreateGameObject("FX")->transform;
    GameObject* spot = scene.CreateGameObject("Spot");
    auto* explosion = spot->AddComponent<ParticleFXPositionExecutor>();
    explosion->fxPrefab = Templates::Find(EffectTemplates::kExplosionSmall);
    auto* spark = spot->AddComponent<ParticleFXPositionExecutor>();
    spark->fxPrefab = Templates::Find(EffectTemplates::kHitSpark);
    (void)pool;
    int n = 0;
    auto frame = [&] {
        for (int i = 0; i < 2; ++i, ++n) explosion->Execute({float(n % 9) - 4, float(n % 13) - 6, 0});
        for (int i = 0; i < 3; ++i, ++n) spark->Execute({float(n % 11) - 5, float(n % 7) - 3, 0});
        scene.Frame(Time::headlessFrameTime);
    };
    // Warm-up: the pools grow to the working set and every list reaches its size.
    for (int i = 0; i < 240; ++i) frame();
    size_t allocs = 0;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        frame();
        allocs += AllocCounter::count() - before;
    }
    state.counters["heap_allocs_per_frame"] = double(allocs) / double(state.iterations());
    state.counters["objects"] = double(scene.objectCount());
}
BENCHMARK(BM_FxBusyFrame)->Unit(benchmark::kMicrosecond);

// One frame of the effects scene after two warm cycles (simulation only, no drawing).
void BM_FxEffectsSceneFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    Time::SetHeadless(true);
    AudioSystem::Open(true);
    {
        Scene scene;
        BuildEffectsScene(scene);
        for (int i = 0; i < 2 * 372; ++i) scene.Frame(Time::headlessFrameTime);
        RunFramesCountingAllocs(state, scene);
    }
    AudioSystem::Close();
}
BENCHMARK(BM_FxEffectsSceneFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
