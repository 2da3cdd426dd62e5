#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/SceneBuilder.h"
#include "core/CameraInstance.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyNormalFlightController.h"
#include "level/LevelController.h"
#include "level/SpawnerController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteLibrary.h"
#include "player/PlayerController.h"
#include "pool/PoolManager.h"

namespace {
// Start does only what the enemies' field needs, in place of the base controller's own start.
struct BordersOnlyGame : GameController {
    void Start() override {
        MeasurePlayZone();
        PlaceBorders();
    }
};

// A wave of `enemies` enemies of the airborne kinds (one in 7.5 of them hovering helicopters), each firing
// fast, with about 13 projectiles alive per enemy (2,000 at 150 enemies): flights that leave are replaced at
// once, as a dense wave would. Simulation only, no drawing.
struct Wave {
    Scene scene;
    size_t enemies;
    BordersOnlyGame* game = nullptr;
    LevelController* level = nullptr;
    std::vector<Prefab> kinds;
    // Running index into kinds, wrapped by the modulo in Refill: with six kinds, the seventh enemy
    // sent is of the first kind again.
    int next = 0;

    explicit Wave(int enemyCount) : enemies(size_t(enemyCount)) {
        Log::SetQuiet(true);
        Time::Reset();
        Time::SetHeadless(true);
        Random::InitState(3);
        SpriteLibrary::EnsureLoaded();
        GameObject* cam = scene.CreateGameObject("Main Camera");
        cam->transform->localPosition = {0, 0, -10};
        auto* camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 10;
        cam->AddComponent<CameraInstance>()->mainCamera = camera;
        scene.CreateGameObject("GameStatsController")->AddComponent<GameStatsController>();
        EffectTemplates::RegisterAll();
        EnemyTemplates::RegisterAll();
        scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        game = scene.CreateGameObject("GameController")->AddComponent<BordersOnlyGame>();
        game->fxParent = scene.CreateGameObject("FX")->transform;
        game->trailFxParent = scene.CreateGameObject("TrailFX")->transform;
        game->enemiesParent = scene.CreateGameObject("Enemies")->transform;
        game->enemyBulletsParent = scene.CreateGameObject("EnemyBullets")->transform;
        BuildScreenBorders(scene, *game);
        level = scene.CreateGameObject("Level")->AddComponent<LevelController>();
        game->levelController = level;
        GameObject* tank = scene.CreateGameObject("Player");
        tank->tag = "Player";
        tank->transform->localPosition = {0, -9.2f, 0};
        tank->AddComponent<PlayerController>()->playerState = PlayerController::PlayerState::ACTION;
        tank->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        tank->AddComponent<BoxCollider2D>()->size = {1.5f, 0.9f};
        for (const char* k :
             {EnemyTemplates::kFighter, EnemyTemplates::kStrafer, EnemyTemplates::kBomber,
              EnemyTemplates::kJetShield, EnemyTemplates::kBlimp, EnemyTemplates::kCruiseMissile})
            kinds.push_back(Templates::Find(k));
        scene.Frame(Time::headlessFrameTime);
        // Helicopters hover until shot, so a fixed squadron of them; the crossing kinds come and go.
        for (int i = 0; i < enemyCount * 2 / 15; ++i) Send(Templates::Find(EnemyTemplates::kHelicopter));
    }

    void Refill() {
        while (level->normalEnemyControllers.size() < enemies) Send(kinds[next++ % kinds.size()]);
    }
    void Send(const Prefab& p) {
        GameObject* g =
            PoolManager::PoolInstantiate(p, p.prototype()->transform->localPosition, game->enemiesParent);
        auto* e = g->GetComponent<NormalEnemyController>();
        e->ManualStart();
        // Fast guns, slow crossings: the screen fills with fire.
        for (SpawnerController* s : {e->spawner.get(), e->extraSpawner.get()})
            if (s) {
                s->spawningRate = 0.7f;
                s->randomInterval = 0.2f;
            }
        if (auto* f = dynamic_cast<EnemyNormalFlightController*>(e)) f->speed *= 0.35f;
    }
    void Frame() {
        Refill();
        scene.Frame(Time::headlessFrameTime);
    }
};

// Counters: the heap allocations of a frame, the enemies, projectiles and trigger contacts alive, and the
// time per object (enemy or projectile) of a frame, which stays flat as the wave grows when nothing costs
// more than linearly in the objects.
void Measure(benchmark::State& state, Wave& wave) {
    size_t allocs = 0;
    double objects = 0;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        wave.Frame();
        allocs += AllocCounter::count() - before;
        objects +=
            double(wave.level->normalEnemyControllers.size() + wave.level->enemyBulletControllers.size());
    }
    state.counters["heap_allocs_per_frame"] = double(allocs) / double(state.iterations());
    state.counters["enemies"] = double(wave.level->normalEnemyControllers.size());
    state.counters["projectiles"] = double(wave.level->enemyBulletControllers.size());
    state.counters["trigger_contacts"] = double(wave.scene.physics().contactCount());
    state.counters["time_per_object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Argument: the enemies of the wave.
void BM_EnemyWaveFrame(benchmark::State& state) {
    Wave wave(int(state.range(0)));
    for (int i = 0; i < 3600; ++i) wave.Frame();  // warm-up: pools and lists at their working size
    Measure(state, wave);
}
BENCHMARK(BM_EnemyWaveFrame)->Unit(benchmark::kMicrosecond)->MinTime(3)->DenseRange(50, 450, 100);

// The same wave with every component but the bodies and colliders switched off after the warm-up: the
// engine's frame and physics for the same objects. BM_EnemyWaveFrame minus this is the enemies' and
// projectiles' own logic. Argument: the enemies of the wave.
void BM_EnemyWaveFramePhysicsOnly(benchmark::State& state) {
    Wave wave(int(state.range(0)));
    for (int i = 0; i < 900; ++i) wave.Frame();
    std::vector<Component*> all;
    for (Transform* parent : {wave.game->enemiesParent, wave.game->enemyBulletsParent})
        for (Transform* t : parent->children()) t->gameObject->GetComponentsInChildren(all);
    for (Component* c : all)
        if (!dynamic_cast<Rigidbody2D*>(c) && !dynamic_cast<Collider2D*>(c)) c->SetEnabled(false);
    const size_t enemies = wave.level->normalEnemyControllers.size();
    const size_t projectiles = wave.level->enemyBulletControllers.size();
    for (auto _ : state) wave.scene.Frame(Time::headlessFrameTime);
    state.counters["enemies"] = double(enemies);
    state.counters["projectiles"] = double(projectiles);
    state.counters["trigger_contacts"] = double(wave.scene.physics().contactCount());
    state.counters["time_per_object"] =
        benchmark::Counter(double(state.iterations()) * double(enemies + projectiles),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnemyWaveFramePhysicsOnly)->Unit(benchmark::kMicrosecond)->MinTime(3)->DenseRange(50, 450, 200);
}  // namespace
