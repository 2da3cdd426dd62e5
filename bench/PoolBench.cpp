#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "core/MyBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "pool/PoolManager.h"
#include "pool/PoolReuse.h"

namespace {
constexpr int kPerFrame = 1000;

// What a pooled bullet's own components do on hand-out: reset a little state.
struct BenchMover : MyBehaviour {
    float speed = 0, travelled = 0;
    int lives = 0;
    void ManualInstantiateInit() override { speed = 10; }
    void ManualReuse() override {
        travelled = 0;
        ++lives;
    }
    void Update() override { travelled += speed * Time::deltaTime(); }
};

// Five objects: a root with the pool hooks and a mover, and four parts (body, shadow, glow, muzzle).
void BuildFive(GameObject& root, bool physics) {
    auto* reuse = root.AddComponent<PoolReuse>();
    auto* mover = root.AddComponent<BenchMover>();
    reuse->customInstantiateInitScripts = {mover};
    reuse->customReuseScripts = {mover};
    if (physics) {
        root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* c = root.AddComponent<CircleCollider2D>();
        c->radius = 0.1f;
        c->isTrigger = true;
    }
    const char* parts[] = {"Body", "Shadow", "Glow", "Muzzle"};
    for (const char* part : parts)
        root.scene()->CreateGameObject(part, root.transform)->AddComponent<BenchMover>();
}

// A 25 x 40 grid over the play zone: the bullets do not touch one another.
Vector3 SpotOf(int i) {
    return {float(i % 25) * 0.4f - 5, float(i / 25) * 0.45f - 9, 0};
}

struct PoolRig {
    Scene scene;
    PoolManager* pool = nullptr;
    Prefab prefab;
    Transform* parent = nullptr;
    std::vector<GameObject*> taken = std::vector<GameObject*>(kPerFrame);

    explicit PoolRig(bool physics) {
        Log::SetQuiet(true);
        Time::Reset();
        Time::SetHeadless(true);
        prefab = Templates::Register(physics ? "BenchPooledFivePhysics" : "BenchPooledFive",
                                     [physics](GameObject& root) { BuildFive(root, physics); });
        pool = scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        pool->queueInitInfos = {{prefab, kPerFrame}};
        // 5 clones a frame in advance.
        while (!pool->initCompleted) scene.Frame(Time::headlessFrameTime);
        parent = scene.CreateGameObject("Bullets")->transform;
        // Warm-up: the holders' and parent's child lists and the scene's lists reach their working size.
        for (int i = 0; i < 3; ++i) {
            TakeAll();
            scene.Frame(Time::headlessFrameTime);
            ReturnAll();
            scene.Frame(Time::headlessFrameTime);
        }
    }
    void TakeAll() {
        for (int i = 0; i < kPerFrame; ++i)
            taken[size_t(i)] = PoolManager::PoolInstantiate(prefab, SpotOf(i), 90.f, parent);
    }
    void ReturnAll() {
        for (GameObject* g : taken) PoolManager::PoolDestroy(g);
    }
};

// 1,000 takes and 1,000 returns of a 5-object template, the pool's work alone.
void PoolTakeReturn(benchmark::State& state, bool physics) {
    PoolRig rig(physics);
    size_t allocs = 0;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        rig.TakeAll();
        rig.ReturnAll();
        allocs += AllocCounter::count() - before;
    }
    state.counters["heap_allocs_per_frame"] = double(allocs) / double(state.iterations());
    state.counters["parked"] = double(rig.pool->ParkedCount(rig.prefab.name()));
}
void BM_PoolTakeReturn1000(benchmark::State& state) {
    PoolTakeReturn(state, false);
}
void BM_PoolTakeReturn1000_Physics(benchmark::State& state) {
    PoolTakeReturn(state, true);
}
BENCHMARK(BM_PoolTakeReturn1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolTakeReturn1000_Physics)->Unit(benchmark::kMicrosecond);

// The same inside whole frames: take 1,000, run a frame with them in play, return them, run a frame.
void BM_PoolFramesTakeReturn1000(benchmark::State& state) {
    PoolRig rig(false);
    size_t allocs = 0;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        rig.TakeAll();
        rig.scene.Frame(Time::headlessFrameTime);
        rig.ReturnAll();
        rig.scene.Frame(Time::headlessFrameTime);
        allocs += AllocCounter::count() - before;
    }
    state.counters["heap_allocs_per_frame"] = double(allocs) / double(state.iterations());
}
BENCHMARK(BM_PoolFramesTakeReturn1000)->Unit(benchmark::kMicrosecond);
}  // namespace
