#include <cstdio>
#include <string>

#include "content/SceneCatalog.h"
#include "content/ScriptRunner.h"
#include "core/GameController.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/Log.h"
#include "platform/Options.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "alloc/AllocationCounter.h"
#include "bot/AutoPlayer.h"
#include "bot/BotProfile.h"

namespace {
// Peak resident memory of the process, in MB (VmHWM), or -1 when unknown.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

void PrintBench(const Application& app) {
    auto pct = [](std::vector<float> v, double p) {
        if (v.empty()) return 0.f;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
    };
    // The first two seconds (start-up, pools filling) are left out as warm-up.
    auto tail = [](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        return v.size() > 120 ? V(v.begin() + 120, v.end()) : v;
    };
    std::vector<float> logic = tail(app.logicFrameMs()), whole = tail(app.wholeFrameMs());
    std::vector<uint32_t> allocs = tail(app.frameAllocations());
    uint64_t allocTotal = 0;
    size_t framesWithAllocs = 0;
    for (uint32_t a : allocs) {
        allocTotal += a;
        framesWithAllocs += a > 0;
    }
    std::printf("bench: %zu frames after warm-up on the %s renderer\n", whole.size(), app.rendererName().c_str());
    std::printf("bench: logic ms   p50 %.3f  p90 %.3f  p99 %.3f  max %.3f\n", pct(logic, 0.5), pct(logic, 0.9),
                pct(logic, 0.99), pct(logic, 1.0));
    std::printf("bench: frame ms   p50 %.3f  p90 %.3f  p99 %.3f  max %.3f\n", pct(whole, 0.5), pct(whole, 0.9),
                pct(whole, 0.99), pct(whole, 1.0));
    std::printf("bench: allocations %llu in %zu of %zu frames\n", (unsigned long long)allocTotal, framesWithAllocs,
                allocs.size());
    std::printf("bench: peak resident memory %.1f MB\n", PeakResidentMb());
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "flakstorm: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (!options.profile.empty() && !BotProfile::Find(options.profile)) {
        std::fprintf(stderr, "flakstorm: unknown bot profile %s (%s)\n%s", options.profile.c_str(), BotProfile::Names(),
                     UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("flakstorm %s\n", FLAKSTORM_VERSION);
        return 0;
    }
    if (!SceneCatalog::Has(options.scene)) {
        std::fprintf(stderr, "flakstorm: unknown scene: %s\nThe scenes are: %s\n", options.scene.c_str(),
                     SceneCatalog::NameList().c_str());
        return 2;
    }
    if (!Assets::Locate(argc > 0 ? argv[0] : "")) {
        std::fprintf(stderr,
                     "flakstorm: the asset folder is missing: looked for assets/ (with config/ and lang/) next to "
                     "the executable and at %s\n",
                     FLAKSTORM_ASSET_DIR);
        return 1;
    }
    Log::Line("Assets from " + Assets::Root());
    if (!options.dataDir.empty()) Storage::SetDataFolder(options.dataDir);
    Random::InitState(options.seed);

    Application app;
    if (!app.Init(options)) return 1;
    // Sound after the window: without a device (or headless) the silent driver keeps clocks running.
    AudioSystem::Open(options.headless);
    AudioLibrary::LoadAll();
    auto refusedAudio = [] {
        for (const std::string& file : AudioLibrary::Refused())
            std::fprintf(stderr, "flakstorm: the sound definition %s can't be read safely\n", file.c_str());
        return !AudioLibrary::Refused().empty();
    };
    if (refusedAudio()) {
        AudioSystem::Close();
        AudioLibrary::Clear();
        app.Shutdown();
        return 1;
    }
    int code;
    // The development panel's restart builds the scene anew; otherwise this runs once.
    for (bool restart = true; restart;) {
        Scene scene;
        SceneCatalog::Build(scene, options.scene, options.debug);
        if (!options.script.empty()) {
            auto* runner = scene.CreateGameObject("ScriptRunner")->AddComponent<ScriptRunner>();
            if (!runner->Load(options.script)) {
                std::fprintf(stderr, "flakstorm: can't read the script %s\n", options.script.c_str());
                return 1;
            }
        }
        Uint64 start = SDL_GetTicks64();
        if (options.autoplay) {
            if (options.scene != "game") {
                std::fprintf(stderr, "flakstorm: --autoplay plays the game scene only\n");
                return 2;
            }
            auto* bot = scene.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
            bot->missionsToPlay = options.missions;
            bot->survival = options.survival;
            bot->seed = options.seed;
            if (const BotProfile* profile = BotProfile::Find(options.profile)) profile->ApplyTo(*bot);
            // An explicit pace overrides the profile's.
            if (options.reactionGiven || options.profile.empty()) bot->reactionTime = options.reaction;
        }
        // Heap allocations are counted so that --bench can show what a frame allocates.
        if (options.bench) Application::allocationCounter = AllocationCount;
        code = app.Run(scene, options);
        if (options.bench) PrintBench(app);
        if (options.autoplay) {
            for (const std::string& line : GameController::missionLog)
                std::printf("flakstorm: %s%s\n", line.c_str(),
                            line.find(": won") != std::string::npos ? " (the boss was defeated)" : "");
            if (GameController::missionLog.empty()) std::printf("flakstorm: no mission ended in this run\n");
        }
        if (GameController::configInvalid) code = 1;  // the packed data is broken: logged at start-up
        if (ScriptRunner::failed) code = 1;
        if (refusedAudio()) code = 1;  // a definition loaded during play
        if (options.frames >= 0)
            std::printf("flakstorm: %llu frames, %.2f s of game time, %llu ms, %zu objects\n",
                        (unsigned long long)Time::frameCount(), Time::time(),
                        (unsigned long long)(SDL_GetTicks64() - start), scene.objectCount());
        restart = Application::TakeRestartRequest() && code == 0;
        if (restart) Log::Line("Restarting the game");
    }
    AudioSystem::Close();
    AudioLibrary::Clear();
    app.Shutdown();
    return code;
}
