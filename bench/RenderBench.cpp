// Rendering figures: a busy headless frame (2,000 rotated sprites, 500 particles, 10 lines) on the
// OpenGL renderer and on the software renderer, the scrolling backgrounds against an empty frame,
// start-up to the first rendered frame with every sprite rasterised, and the resident memory of the
// gallery scene.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "AllocCounter.h"
#include "HeadlessShell.h"
#include "backgrounds/BackgroundsController.h"
#include "content/BackgroundsBuilder.h"
#include "content/GalleryScene.h"
#include "content/SceneBuilder.h"
#include "core/CameraInstance.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPass.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/Wiggler.h"

namespace {
using HeadlessShell::Open;
using HeadlessShell::Sync;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

void BuildBusyScene(Scene& scene) {
    Random::InitState(42);
    scene.BeginBuild();
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    const char* names[] = {"player/tank", "enemies/plane_small", "player/gun", "fx/dot"};
    for (int i = 0; i < 2000; ++i) {
        GameObject* g = scene.CreateGameObject("Sprite");
        g->transform->localPosition = {Random::Range(-5.5f, 5.5f), Random::Range(-9.8f, 9.8f), 0};
        g->transform->localEulerAngles.z = Random::Range(0.f, 360.f);
        g->transform->localScale = {0.6f, 0.6f, 1};  // about 32 pixels across
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->SetSprite(names[i % 4]);
        sr->sortingOrder = i % 5;
    }
    GameObject* fx = scene.CreateGameObject("Particles");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main.maxParticles = 500;
    ps->main.startLifetime = 1000;
    ps->main.startSpeed = 0;
    ps->main.startSize = {0.15f, 0.4f};
    ps->emission.rateOverTime = 0;
    ps->shape.shapeType = ParticleSystem::ShapeType::Circle;
    ps->shape.radius = 5;
    ps->sortingOrder = 6;
    for (int i = 0; i < 10; ++i) {
        GameObject* g = scene.CreateGameObject("Line");
        auto* line = g->AddComponent<LineRenderer>();
        line->SetPositionCount(10);
        for (int k = 0; k < 10; ++k)
            line->SetPosition(k, {-5 + float(k) * 1.1f, -9 + float(i) * 2 + (k % 2) * 0.4f, 0});
        line->SetWidth(0.3f, 0.1f);
        line->material.mainTexture = SpriteLibrary::Get("fx/laser");
        line->material.mainTextureScale = {4, 1};
        line->sortingOrder = 7;
    }
    scene.EndBuild();
    ps->Emit(500);
}

// Registered first. From nothing (sprite files unread) to the first gallery frame drawn: SDL, the offscreen
// renderer, reading and rasterising every sprite, building the scene, one frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
    double rasterMs = 0, firstMs = 0;
    for (auto _ : state) {
        SpriteLibrary::Reset();
        Uint64 t0 = SDL_GetPerformanceCounter();
        Application app;
        if (!Open(app, "opengl")) {
            state.SkipWithError("no headless renderer");
            return;
        }
        {
            Scene scene;
            BuildGalleryScene(scene);
            scene.Frame(Time::headlessFrameTime);
            app.RenderFrame();
            Sync(app);
            double seconds = double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
            state.SetIterationTime(seconds);
            if (firstMs == 0) firstMs = seconds * 1000;  // the first one also loads the GL driver
            rasterMs = SpriteLibrary::lastRasteriseMs();
        }
        app.Shutdown();
    }
    state.counters["rasterise_ms"] = rasterMs;
    state.counters["first_ms"] = firstMs;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Resident memory with the gallery running (the whole process: SDL, Mesa, fonts, atlas, scene).
// Registered early, so that it runs before the busy frames have grown the process.
void BM_GalleryResidentMemory(benchmark::State& state) {
    Application app;
    if (!Open(app, "opengl")) {
        state.SkipWithError("no headless renderer");
        return;
    }
    long kb = 0;
    {
        Scene scene;
        BuildGalleryScene(scene);
        for (auto _ : state) {
            for (int i = 0; i < 60; ++i) {
                scene.Frame(Time::headlessFrameTime);
                app.RenderFrame();
                Sync(app);  // as the frame loop does headless
            }
        }
        kb = ResidentKb();
    }
    app.Shutdown();
    state.counters["resident_MB"] = double(kb) / 1024.0;
}
BENCHMARK(BM_GalleryResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// Frames of a scene made by `build`, drawn on the named renderer: time, allocations and draw calls.
void SceneFrames(benchmark::State& state, const char* renderer, void (*build)(Scene&)) {
    Application app;
    if (!Open(app, renderer)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    {
        Scene scene;
        build(scene);
        for (int i = 0; i < 5; ++i) {  // warm-up: buffers reach their size
            scene.Frame(Time::headlessFrameTime);
            app.RenderFrame();
            Sync(app);
        }
        size_t allocs = AllocCounter::count();
        for (auto _ : state) {
            scene.Frame(Time::headlessFrameTime);
            app.RenderFrame();
            Sync(app);
        }
        state.counters["allocs_per_frame"] =
            double(AllocCounter::count() - allocs) / double(std::max<int64_t>(state.iterations(), 1));
        state.counters["draw_calls"] = RenderPass::lastDrawCalls();
        state.SetLabel(app.rendererName());
    }
    app.Shutdown();
}

void BM_BusyFrameOpenGL(benchmark::State& state) {
    SceneFrames(state, "opengl", BuildBusyScene);
}
void BM_BusyFrameSoftware(benchmark::State& state) {
    SceneFrames(state, "software", BuildBusyScene);
}
BENCHMARK(BM_BusyFrameOpenGL)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2);

// The camera alone: what a frame costs before anything is drawn over its background colour.
void BuildEmptyScene(Scene& scene) {
    scene.BeginBuild();
    BuildMainCamera(scene);
    scene.EndBuild();
}

// The game's five background layers scrolling at full speed while the camera shakes without end.
void BuildScrollingBackgrounds(Scene& scene) {
    scene.BeginBuild();
    Camera* camera = BuildMainCamera(scene);
    camera->gameObject->AddComponent<CameraInstance>()->mainCamera = camera;
    BackgroundsController* backgrounds = BackgroundsBuilder::Build(scene, nullptr);
    auto* wiggler = camera->gameObject->AddComponent<Wiggler>();
    wiggler->SetAttribute(22, 0, camera->transform->position(), camera->transform)->SetRandomY(0, 1);
    scene.EndBuild();
    backgrounds->ManualStart(true);
    wiggler->Activate(0.35f, 1e9f);
}

void BM_EmptyFrameOpenGL(benchmark::State& state) {
    SceneFrames(state, "opengl", BuildEmptyScene);
}
void BM_BackgroundsFrameOpenGL(benchmark::State& state) {
    SceneFrames(state, "opengl", BuildScrollingBackgrounds);
}
void BM_BackgroundsFrameSoftware(benchmark::State& state) {
    SceneFrames(state, "software", BuildScrollingBackgrounds);
}
BENCHMARK(BM_EmptyFrameOpenGL)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BackgroundsFrameOpenGL)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BackgroundsFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
