#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "components/StartExecution.h"
#include "core/MyBehaviour.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/Instantiator.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiatorCurve.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "pool/PoolManager.h"
#include "pool/PoolReuse.h"

namespace {

// A pooled shot that goes back to the pool after `life` frames, as bullets leaving the screen do.
struct BenchShot : MyBehaviour {
    // Clones the pool has made of every shot template so far.
    static inline int clones = 0;
    int life = 30, age = 0;
    GameObject* owner = nullptr;
    void ManualInstantiateInit() override { ++clones; }
    void ManualReuse() override { age = 0; }
    void ManualStartExecution(GameObject* o) override { owner = o; }
    void Update() override {
        if (++age == life) PoolManager::PoolDestroy(gameObject);
    }
};

void BuildShot(GameObject& root, int life) {
    auto* reuse = root.AddComponent<PoolReuse>();
    auto* shot = root.AddComponent<BenchShot>();
    shot->life = life;
    reuse->customReuseScripts = {shot};
    reuse->customInstantiateInitScripts = {shot};
    root.AddComponent<AutorunStartExecution>()->script = shot;
    root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
}

struct GunRig {
    Scene scene;
    Prefab bullet, muzzle;
    std::vector<SpawnerController*> spawners;

    explicit GunRig(int guns) {
        Log::SetQuiet(true);
        Time::Reset();
        Time::SetHeadless(true);
        Random::InitState(1);
        bullet = Templates::Register("BenchGunBullet", [](GameObject& root) { BuildShot(root, 30); });
        muzzle = Templates::Register("BenchGunMuzzle", [](GameObject& root) { BuildShot(root, 6); });
        scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        Transform* bullets = scene.CreateGameObject("Bullets")->transform;
        GameObject* owner = scene.CreateGameObject("Owner");
        for (int i = 0; i < guns; ++i) AddGun(i, bullets, owner);
        // Warm-up: the pool clones what the busiest moment needs, lists reach their working size.
        for (int f = 0; f < 3000; ++f) scene.Frame(Time::headlessFrameTime);
    }

    // Five kinds of gun in turn: single, fan of 5, ring of 12, 3 parallel rays, and a curved burst of 4
    // volleys with a wind-up and a muzzle effect.
    void AddGun(int i, Transform* bullets, GameObject* owner) {
        GameObject* g = scene.CreateGameObject("Gun");
        g->transform->localPosition = {float(i % 20) * 0.5f - 5, float(i / 20) * 0.5f - 5, 0};
        g->transform->localEulerAngles.z = 90;
        auto* spawner = g->AddComponent<SpawnerController>();
        WaveInstantiator* sequence = nullptr;
        InstantiateTypeSingle* pattern = nullptr;
        switch (i % 5) {
            case 0:
                pattern = g->AddComponent<InstantiateTypeSingle>();
                break;
            case 1:
                pattern = g->AddComponent<InstantiateTypeMultirays>();
                static_cast<InstantiateTypeMultirays*>(pattern)->rays = 5;
                break;
            case 2:
                pattern = g->AddComponent<InstantiateTypeCircle>();
                static_cast<InstantiateTypeCircle*>(pattern)->directions = 12;
                break;
            case 3:
                pattern = g->AddComponent<InstantiateTypeParallelrays>();
                static_cast<InstantiateTypeParallelrays*>(pattern)->rays = 3;
                break;
            default: {
                auto* curved = g->AddComponent<WaveInstantiatorCurve>();
                curved->maxAngle = 30;
                curved->curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
                curved->randomNegativeAngle = true;
                curved->many = true;
                curved->quantity = 4;
                curved->shiftTime = 0.05f;
                sequence = curved;
                pattern = g->AddComponent<InstantiateTypeSingle>();
                pattern->delayShoot = 0.1f;
                pattern->spawnFXPrefab = muzzle;
            }
        }
        if (!sequence) sequence = g->AddComponent<WaveInstantiator>();
        auto* instantiator = g->AddComponent<Instantiator>();
        instantiator->prefab = bullet;
        instantiator->owner = owner;
        instantiator->parentTransform = bullets;
        instantiator->sendVelocity = true;
        instantiator->sendVelocityMagnitude._float = 8;
        pattern->instantiator = instantiator;
        sequence->instantiateType = pattern;
        spawner->waveInstantiator = sequence;
        spawner->spawningRate = 0.25f;
        spawner->randomInterval = 0.05f;
        spawner->initialSameAsRate = false;
        spawner->randomInitial = true;
        spawner->maxInitialCountdownTime = 0.25f;
        spawner->isActivating = true;
        spawners.push_back(spawner);
    }
};

// Whole frames of `guns` spawners firing into the pool, their shots flying and returning.
void BM_GunChainFrames(benchmark::State& state) {
    GunRig rig(int(state.range(0)));
    size_t allocs = 0;
    int clonesBefore = BenchShot::clones;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        rig.scene.Frame(Time::headlessFrameTime);
        allocs += AllocCounter::count() - before;
    }
    state.counters["heap_allocs_per_frame"] = double(allocs) / double(state.iterations());
    // Pool growth during the timed frames: a rare peak of shots in flight clones a few more.
    state.counters["pool_clones"] = double(BenchShot::clones - clonesBefore);
    // Shots a gun mix of this size fires per second: 1 + 5 + 12 + 3 + 4 per five guns, four bursts a second.
    state.counters["shots_per_s"] = double(state.range(0)) / 5 * 25 * 4;
}
BENCHMARK(BM_GunChainFrames)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
