/*
 * Times four engine operations apart from any game code: a physics step over many triggers, a
 * component lookup, the cloning of a small object tree, and a frame in which nothing happens. Each
 * benchmark builds its own scene before its timed loop, so set-up cost stays out of the result.
 * The clock and the random generator are shared by the whole program, so the physics benchmark
 * resets and seeds them before placing its objects.
 */
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
struct Hits : Component {
    int n = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++n; }
    void OnTriggerStay2D(Collider2D*) override { ++n; }
};

// 2,000 kinematic trigger circles drifting about a 11 x 20 field; about 200 of them overlap a partner.
void BM_FixedStep2000Triggers(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    Time::SetHeadless(true);
    Random::InitState(7);
    Scene scene;
    scene.physics().SetGravity({0, 0});
    for (int i = 0; i < 2000; ++i) {
        GameObject* g = scene.CreateGameObject("t");
        bool paired = i < 400;
        // Objects 2k and 2k+1 share a column and sit 0.1 apart in y: 6 and 7 land at (-3.85, -10)
        // and (-3.85, -9.9). With radii of 0.1 they overlap, while the next column, 0.55 away,
        // stays clear, so the first 400 objects form 200 separate pairs.
        float x = paired ? float(i / 2 % 20) * 0.55f - 5.5f : Random::Range(-5.5f, 5.5f);
        float y = paired ? float(i / 40) * 2.0f - 10.f + (i % 2) * 0.1f : Random::Range(-10.f, 10.f);
        g->transform->localPosition = {x, y, 0};
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        // Partners share one velocity, so their 0.1 offset and their contact last through the
        // whole run.
        rb->SetVelocity(paired ? Vector2{0.2f, 0}
                               : Vector2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
        auto* c = g->AddComponent<CircleCollider2D>();
        c->radius = paired ? 0.1f : 0.02f;
        c->isTrigger = true;
        g->AddComponent<Hits>();
    }
    for (int i = 0; i < 3; ++i) scene.Frame(Time::headlessFrameTime);
    // Stepping physics directly leaves the rest of the frame out of the timing. Nothing turns the
    // random drifters back, so they spread out as the steps add up.
    for (auto _ : state) scene.physics().Step(0.02f);
    state.counters["pairs"] = double(scene.physics().contactCount());
}
BENCHMARK(BM_FixedStep2000Triggers)->Unit(benchmark::kMicrosecond);

struct C0 : Component {};
struct C1 : Component {};
struct C2 : Component {};
struct C3 : Component {};
struct C4 : Component {};
struct C5 : Component {};
struct C6 : Component {};
struct C7 : Component {};
struct C8 : Component {};
struct Target : Component {};

void BM_GetComponentOfTen(benchmark::State& state) {
    Scene scene;
    GameObject* g = scene.CreateGameObject("g");
    g->AddComponent<C0>(), g->AddComponent<C1>(), g->AddComponent<C2>(), g->AddComponent<C3>();
    g->AddComponent<C4>(), g->AddComponent<C5>(), g->AddComponent<C6>(), g->AddComponent<C7>();
    // Target goes on last, so a search in the order of adding passes the nine fillers first.
    g->AddComponent<C8>(), g->AddComponent<Target>();
    for (auto _ : state) benchmark::DoNotOptimize(g->GetComponent<Target>());
}
BENCHMARK(BM_GetComponentOfTen);

void BM_CloneTemplateOfTen(benchmark::State& state) {
    Prefab p = Templates::Register("BenchTen", [](GameObject& root) {
        Transform* parent = root.transform;
        for (int i = 0; i < 9; ++i) {
            GameObject* c = root.scene()->CreateGameObject("part", parent);
            c->AddComponent<CircleCollider2D>()->isTrigger = true;
            // Every third part returns to the root, giving three chains of three: 0-1-2, 3-4-5 and
            // 6-7-8.
            parent = i % 3 == 2 ? root.transform : c->transform;
        }
        root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    });
    Scene scene;
    for (auto _ : state) {
        GameObject* g = Instantiate(p, {0, 0, 0}, 0);
        // Removing the clone is untimed, and it keeps clones from piling up between iterations.
        state.PauseTiming();
        scene.Destroy(g);
        scene.Frame(Time::headlessFrameTime);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloneTemplateOfTen)->Unit(benchmark::kMicrosecond);

// An idle scene of 200 objects with components and colliders: heap allocations per frame after warm-up.
void BM_IdleFrameAllocations(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    Time::SetHeadless(true);
    Scene scene;
    for (int i = 0; i < 200; ++i) {
        GameObject* g = scene.CreateGameObject("idle");
        g->transform->localPosition = {float(i % 10), float(i / 10), 0};
        g->AddComponent<Hits>();
        g->AddComponent<CircleCollider2D>()->isTrigger = true;
        if (i % 4 == 0) g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    }
    for (int i = 0; i < 120; ++i) scene.Frame(Time::headlessFrameTime);
    // Read after the warm-up, so start-up allocations are not counted.
    size_t before = AllocCounter::count();
    int64_t frames = 0;
    for (auto _ : state) {
        scene.Frame(Time::headlessFrameTime);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(AllocCounter::count() - before) / double(frames ? frames : 1);
}
BENCHMARK(BM_IdleFrameAllocations)->Unit(benchmark::kMicrosecond);
}  // namespace
