/*
 * Measures what countdowns cost in two ways: the time of whole scene frames with thousands of them
 * attached, and the heap allocations of a single factory call. The frame benchmarks reset the
 * shared static state with Headless, fill a fresh scene through BuildFiveThousand and then time
 * nothing but Scene::Frame. The allocation benchmarks hand a lambda to CountAllocations, which
 * runs it on prepared hosts and never steps the scene, so creation alone is counted. Allocation
 * figures are differences between two readings of one running counter, so whatever lies between
 * the readings is included.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include "AllocCounter.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Easing.h"

namespace {
// Gives the callbacks something to write to; no reported figure depends on the number it ends up
// with.
struct Owner : Component {
    float value = 0;
};

// Time and Random are global and outlive a benchmark, so this runs before each scene is built;
// otherwise a run would start from the clock and seed the previous one left.
void Headless() {
    Log::SetQuiet(true);
    Time::Reset();
    Time::SetHeadless(true);
    Random::InitState(1);
}

// 1,000 objects with five running, auto-restarting countdowns each (5,000 in all), every one driving a
// smooth: movements and translations in the physics step, fades and callback values each frame.
void BuildFiveThousand(Scene& scene, bool mixed) {
    for (int i = 0; i < 1000; ++i) {
        GameObject* g = scene.CreateGameObject("mover");
        g->transform->localPosition = {float(i % 20) * 0.5f - 5, float(i / 20) * 0.4f - 10, 0};
        auto* owner = g->AddComponent<Owner>();
        auto* sprite = g->AddComponent<SpriteRenderer>();
        // Seven durations from 0.5 to 1.1 s spread the restarts over different frames instead of
        // bunching them in one; i = 10 gives 10 % 7 = 3, so 0.8 s.
        float t = 0.5f + float(i % 7) * 0.1f;
        if (mixed) {
            Countdowns::Move(g->transform, {0, 0, 0}, t)->SetAutoRestart(true);
            Countdowns::TranslateX(g->transform, 1, t)->SetAutoRestart(true);
            Countdowns::Fade(sprite, 0.2f, t)->SetAutoRestart(true);
            Countdowns::Float(
                owner, [r = Ref<Owner>(owner)](float v) { r->value = v; }, 0, 1, t)
                ->SetAutoRestart(true);
            Countdowns::Lerp(
                owner, [r = Ref<Owner>(owner)](float l) { r->value += l; }, t)
                ->SetEasing(Easing::_1_Sine)
                ->SetAutoRestart(true);
        } else {
            // Five per object, as in the mixed branch, so both builds reach 5,000 and their times
            // compare. The 0.01 s steps keep one object's countdowns apart: with t = 0.8 they last
            // 0.80 to 0.84 s.
            for (int k = 0; k < 5; ++k)
                Countdowns::Float(
                    owner, [r = Ref<Owner>(owner)](float v) { r->value = v; }, 0, 1, t + 0.01f * k)
                    ->SetAutoRestart(true);
        }
    }
    // First-frame work happens here, before the caller starts timing or reads the allocation
    // counter.
    for (int i = 0; i < 3; ++i) scene.Frame(Time::headlessFrameTime);
}

// One whole scene frame (fixed steps included, 50 per 60 frames) with 5,000 running countdowns.
void BM_Frame5000CountdownsMixed(benchmark::State& state) {
    Headless();
    Scene scene;
    BuildFiveThousand(scene, true);
    // Read after the build, so the objects and countdowns just created are not charged to the
    // frames.
    size_t before = AllocCounter::count();
    int64_t frames = 0;
    for (auto _ : state) {
        scene.Frame(Time::headlessFrameTime);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(AllocCounter::count() - before) / double(frames ? frames : 1);
}
BENCHMARK(BM_Frame5000CountdownsMixed)->Unit(benchmark::kMicrosecond);

// The same number of frame-ticked callback countdowns only.
void BM_Frame5000FloatCountdowns(benchmark::State& state) {
    Headless();
    Scene scene;
    BuildFiveThousand(scene, false);
    for (auto _ : state) scene.Frame(Time::headlessFrameTime);
}
BENCHMARK(BM_Frame5000FloatCountdowns)->Unit(benchmark::kMicrosecond);

// The same scene with every countdown paused: what the scene itself costs around them.
void BM_Frame5000PausedCountdowns(benchmark::State& state) {
    Headless();
    Scene scene;
    BuildFiveThousand(scene, true);
    // The movers were created without a parent, so walking the roots reaches each one. The
    // countdowns stay attached and are only deactivated, which keeps the object and component
    // counts equal to the mixed run.
    for (GameObject* g : scene.roots())
        for (Countdown* c : g->GetComponents<Countdown>()) c->Deactivate();
    for (auto _ : state) scene.Frame(Time::headlessFrameTime);
}
BENCHMARK(BM_Frame5000PausedCountdowns)->Unit(benchmark::kMicrosecond);

// Heap allocations made by one factory call, on objects that already carry a few components. Reports
// the most common count, the mean and the largest single count over 2,000 calls.
template <class Make>
void CountAllocations(benchmark::State& state, Make make) {
    Headless();
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        std::vector<Owner*> owners;
        // 2,000 calls over 200 hosts put ten on each: call 200 comes back to host 0, which by then
        // carries one earlier result.
        for (int i = 0; i < 200; ++i) {
            GameObject* g = scene.CreateGameObject("host");
            g->AddComponent<SpriteRenderer>();
            owners.push_back(g->AddComponent<Owner>());
        }
        std::map<size_t, int> histogram;
        size_t total = 0, most = 0;
        const int calls = 2000;
        state.ResumeTiming();
        for (int i = 0; i < calls; ++i) {
            size_t before = AllocCounter::count();
            make(owners[size_t(i) % owners.size()]);
            size_t n = AllocCounter::count() - before;
            // A new key makes the map allocate, so the histogram is touched only after n is taken
            // and before the next reading.
            ++histogram[n];
            total += n;
            most = std::max(most, n);
        }
        state.PauseTiming();
        // The map is ordered by allocation count and max_element keeps the first of equals, so a
        // tie goes to the smaller count: 1,000 calls at 2 and 1,000 at 3 report 2.
        auto mode = std::max_element(histogram.begin(), histogram.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
        // Plain assignment: each iteration overwrites the counters, and the last one's figures are
        // reported.
        state.counters["allocs_typical"] = double(mode->first);
        state.counters["allocs_mean"] = double(total) / calls;
        state.counters["allocs_max"] = double(most);
        state.ResumeTiming();
    }
}

void BM_AllocsFunction(benchmark::State& state) {
    CountAllocations(state, [](Owner* o) {
        Countdowns::Function(
            o, [r = Ref<Owner>(o)] { r->value = 1; }, 1);
    });
}
// A fixed count stops the library from scaling the iterations up; three already make 6,000 calls.
BENCHMARK(BM_AllocsFunction)->Iterations(3)->Unit(benchmark::kMicrosecond);

void BM_AllocsFloatWithCompletion(benchmark::State& state) {
    CountAllocations(state, [](Owner* o) {
        // Both callbacks capture their own copy of this handle, so the count covers storing two
        // callables.
        Ref<Owner> r(o);
        Countdowns::Float(
            o, [r](float v) { r->value = v; }, 0, 1, 1)
            ->SetCompleteFunction([r] { r->value = 0; });
    });
}
BENCHMARK(BM_AllocsFloatWithCompletion)->Iterations(3)->Unit(benchmark::kMicrosecond);

void BM_AllocsMove(benchmark::State& state) {
    CountAllocations(state, [](Owner* o) { Countdowns::Move(o->transform, {1, 2, 0}, 1); });
}
BENCHMARK(BM_AllocsMove)->Iterations(3)->Unit(benchmark::kMicrosecond);

void BM_AllocsFade(benchmark::State& state) {
    // The GetComponent lookup sits inside the counted span along with the factory call.
    CountAllocations(state, [](Owner* o) { Countdowns::Fade(o->GetComponent<SpriteRenderer>(), 0.f, 1); });
}
BENCHMARK(BM_AllocsFade)->Iterations(3)->Unit(benchmark::kMicrosecond);
}  // namespace
