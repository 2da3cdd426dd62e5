#include <benchmark/benchmark.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/DrawnPose.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Moves and turns its object every physics step.
struct Drift : Component {
    void FixedUpdate() override {
        transform->localPosition.x += 3 * Time::deltaTime();
        transform->localEulerAngles.z += 90 * Time::deltaTime();
    }
};

// What blending adds to a frame: recording 2,000 moving, turning sprites before the frame's last step and
// blending each one's matrix as drawing does, at 144 frames a second; blending off (0) for the base.
void BM_DrawnPoses(benchmark::State& state) {
    Time::Reset();
    DrawnPose::blending = state.range(0) != 0;
    {
        Scene scene;
        for (int i = 0; i < 2000; ++i) {
            GameObject* g = scene.CreateGameObject("Sprite");
            g->transform->localPosition = {float(i % 40) * 0.25f - 5, float(i / 40) * 0.4f - 10, 0};
            g->AddComponent<SpriteRenderer>();
            g->AddComponent<Drift>();
        }
        for (int i = 0; i < 10; ++i) scene.Frame(1.f / 144);
        for (auto _ : state) {
            scene.Frame(1.f / 144);
            float sum = 0;
            for (Renderer* r : Renderer::registry()) sum += r->drawnMatrix().tx;
            benchmark::DoNotOptimize(sum);
        }
    }
    DrawnPose::blending = true;
    Time::Reset();
}
}  // namespace

BENCHMARK(BM_DrawnPoses)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1);
