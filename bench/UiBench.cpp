// UI figures: a busy HUD-like canvas (panels, 300 images, 60 texts of which one changes every frame,
// buttons) drawn headless on the OpenGL and the software renderer, a hit test through the whole tree,
// and the layout of a changing score text.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "AllocCounter.h"
#include "HeadlessShell.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPass.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {
using HeadlessShell::Open;
using HeadlessShell::Sync;

// Writes a new score into a text every frame, as the HUD does while it counts up.
class ScoreTicker : public Component {
public:
    // Must point at a text before the first Update, which uses it without a check; BuildBusyUi
    // sets it right after adding the component.
    Text* text = nullptr;
    int64_t score = 1000;
    void Update() override {
        // The text differs on every call (1137, 1274, 1411 and so on), so no frame can reuse the
        // score drawn before it.
        score += 137;
        text->SetText(NumberFormat::Grouped(score));
    }
};

// Plain pointers into the scene that built them; they own nothing and must not be used after that
// scene is gone.
struct BusyUi {
    Canvas* canvas;
    Text* score;
};

// Fills an empty scene with the canvas that all four benchmarks share, so changing a count here
// shifts every figure. The objects are created between BeginBuild and EndBuild.
BusyUi BuildBusyUi(Scene& scene) {
    Input::Install(scene);
    scene.BeginBuild();
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    Canvas* canvas = UIFactory::CreateCanvas(scene, "Canvas");
    Sprite* panel = SpriteLibrary::Get("ui/panel");
    Sprite* knob = SpriteLibrary::Get("ui/knob");
    Sprite* button = SpriteLibrary::Get("ui/button");
    for (int p = 0; p < 12; ++p) {
        // Two columns and six rows: p % 2 picks x = -270 or 270, and the integer division p / 2
        // picks the row. Panel 5 lands at (270, 150), and the last row is at y = -750.
        float x = -270.f + 540.f * float(p % 2), y = 750.f - 300.f * float(p / 2);
        Image* bg = UIFactory::CreateSliced(scene, "Panel", canvas->transform,
                                            UILayout::At({0.5f, 0.5f}, {x, y}, {500, 280}), panel,
                                            {0.18f, 0.36f, 0.62f, 1}, 0.25f);
        // Icons advance 18 units but are 40 wide, so neighbours overlap and their pixels are
        // blended several times over.
        for (int i = 0; i < 25; ++i)
            UIFactory::CreateImage(
                scene, "Icon", bg->transform,
                UILayout::At({0, 0}, {30.f + 18.f * float(i % 25), 40.f + 8.f * float(i % 5)}, {40, 40}),
                knob, {1, 0.6f, 0.2f, 1});
        // Each line sits 56 units below the one before: -20, -76, -132, -188. The strings mix
        // Latin and Vietnamese letters, so accented glyphs are part of the load.
        for (int t = 0; t < 4; ++t)
            UIFactory::CreateText(scene, "Line", bg->transform,
                                  {{0, 1}, {1, 1}, {24, -20.f - 56.f * float(t)}, {-48, 54}, {0, 1}},
                                  t == 0 ? "Chúc mừng! Nhiệm vụ 12" : "Mission complete · Điểm số",
                                  FontFace::Body, 36, TextAnchor::MiddleLeft);
        UIFactory::CreateButton(scene, "Button", bg->transform, UILayout::At({1, 0}, {-100, 50}, {160, 70}),
                                button, {1, 0.62f, 0.18f, 1}, "OK", FontFace::Display, 40);
    }
    Text* score = UIFactory::CreateText(scene, "Score", canvas->transform,
                                        UILayout::At({0.5f, 1}, {0, -60}, {800, 100}), "0", FontFace::Display,
                                        80, TextAnchor::MiddleCenter);
    // The pointer is set while the scene is still being built, before any frame runs.
    score->gameObject->AddComponent<ScoreTicker>()->text = score;
    scene.EndBuild();
    return {canvas, score};
}

// Builds the scene for the named renderer, warms it up, then times whole frames: update, render
// and Sync. A renderer that can't be opened marks the benchmark as skipped with an error instead
// of giving a figure.
void BusyUiFrame(benchmark::State& state, const char* renderer) {
    Application app;
    if (!Open(app, renderer)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    {
        // The inner block destroys the scene before app.Shutdown runs below.
        Scene scene;
        BuildBusyUi(scene);
        for (int i = 0; i < 30; ++i) {  // warm-up: glyphs rasterised, buffers at their size
            scene.Frame(Time::headlessFrameTime);
            app.RenderFrame();
            Sync(app);
        }
        // Read after the warm-up, so building the scene and the first frames don't count towards
        // the allocations per frame.
        size_t allocs = AllocCounter::count();
        for (auto _ : state) {
            scene.Frame(Time::headlessFrameTime);
            app.RenderFrame();
            Sync(app);
        }
        // The difference is averaged over the timed frames: 600 allocations in 300 frames give 2.
        // The max keeps the division valid if no iteration ran.
        state.counters["allocs_per_frame"] =
            double(AllocCounter::count() - allocs) / double(std::max<int64_t>(state.iterations(), 1));
        // The label shows the name the application reports, not the one that was asked for.
        state.SetLabel(app.rendererName());
    }
    app.Shutdown();
}

void BM_UiFrameOpenGL(benchmark::State& state) {
    BusyUiFrame(state, "opengl");
}
void BM_UiFrameSoftware(benchmark::State& state) {
    BusyUiFrame(state, "software");
}
BENCHMARK(BM_UiFrameOpenGL)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_UiFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2);

// One hit test at a point over the busy canvas (what every new touch costs).
void BM_UiRaycast(benchmark::State& state) {
    // No Application is opened here, so the log and the clock are set up by hand before the scene
    // is built.
    Log::SetQuiet(true);
    Time::Reset();
    Scene scene;
    BuildBusyUi(scene);
    // One frame runs outside the timing, so first-frame work is not charged to the hit tests.
    scene.Frame(Time::headlessFrameTime);
    Vector2 points[] = {{270, 480}, {100, 1700}, {900, 300}, {540, 1890}};
    int i = 0, hits = 0;
    for (auto _ : state) {
        // The mask walks through the four points in turn, which holds only while the array has
        // exactly four entries. Hits are summed so that the result is used and the call can't be
        // optimised away.
        hits += Canvas::Raycast(points[i++ & 3]) != nullptr;
    }
    benchmark::DoNotOptimize(hits);
    // Worked out by hand from BuildBusyUi: a panel, 25 icons, 4 lines and a button make 31 for
    // each of 12 panels, plus the score, 373 in all. It must be changed along with the builder.
    state.counters["graphics"] = 12 * 31 + 1;
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// Layout of a text whose content changed (no renderer: metrics only).
void BM_TextRelayout(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    Scene scene;
    BusyUi ui = BuildBusyUi(scene);
    // Replaces the short score with a long line; no frame runs afterwards, so the ticker doesn't
    // overwrite it.
    ui.score->SetText("Chúc mừng! Nhiệm vụ 12 hoàn thành · Điểm số 1.234.567");
    ui.score->horizontalOverflow = HorizontalWrapMode::Wrap;
    int n = 0;
    for (auto _ : state) {
        // Alternates between 60 and 61.
        ui.score->fontSize = 60 + (n++ & 1);  // a different size each time forces a new layout
        benchmark::DoNotOptimize(ui.score->Layout().size());
    }
}
BENCHMARK(BM_TextRelayout)->Unit(benchmark::kMicrosecond);
}  // namespace
