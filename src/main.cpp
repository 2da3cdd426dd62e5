#include <cstdio>
#include <string>

#include "content/MotionBench.h"
#include "content/PageProbe.h"
#include "content/SceneCatalog.h"
#include "content/ScriptRunner.h"
#include "core/GameController.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/Options.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "alloc/AllocationCounter.h"
#include "bot/AutoPlayer.h"
#include "bot/BotProfile.h"
#include "platform/input/Replay.h"

#include <filesystem>
#include <unistd.h>

namespace {
// Peak resident memory of the process, in MB (VmHWM), or -1 when unknown.
double PeakResidentMb() {
#ifdef __EMSCRIPTEN__
    // In a browser: the WebAssembly heap, which only grows.
    return double(EM_ASM_DOUBLE({ return HEAPU8.length; })) / (1024.0 * 1024.0);
#endif
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

// A new private folder under the system's temporary folder ("" when none can be made).
std::string TemporaryFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "flakstorm-replay-XXXXXX").string();
    if (ec) return "";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    return mkdtemp(buffer.data()) ? std::string(buffer.data()) : "";
}

// With --autoplay, puts the bot in the scene with the options' missions, mode, seed, profile and pace;
// with --bench, counts heap allocations. False (after a message) when the bot can't play this scene.
bool AddAutoPlayer(Scene& scene, const Options& options) {
    if (options.autoplay) {
        if (options.scene != "game") {
            std::fprintf(stderr, "flakstorm: --autoplay plays the game scene only\n");
            return false;
        }
        GameObject* player = scene.CreateGameObject("AutoPlayer");
        player->standIn = true;
        auto* bot = player->AddComponent<AutoPlayer>();
        bot->missionsToPlay = options.missions;
        bot->survival = options.survival;
        bot->seed = options.seed;
        if (const BotProfile* profile = BotProfile::Find(options.profile)) profile->ApplyTo(*bot);
        // An explicit pace overrides the profile's.
        if (options.reactionGiven || options.profile.empty()) bot->reactionTime = options.reaction;
    }
    // Heap allocations are counted so that --bench can show what a frame allocates.
    if (options.bench) Application::allocationCounter = AllocationCount;
    return true;
}

void PrintBench(const Application& app, int fps) {
    auto pct = [](std::vector<float> v, double p) {
        if (v.empty()) return 0.f;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
    };
    // The first two seconds (start-up, the menus' first pictures) are left out of the frame times.
    auto tail = [](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        return v.size() > 120 ? V(v.begin() + 120, v.end()) : v;
    };
    std::vector<float> logic = tail(app.logicFrameMs()), whole = tail(app.wholeFrameMs());
    // Allocations are counted in play: from the end of the level's first second (its start fills the pools)
    // to the frame before its mission ends. Entry i is frame i + 1.
    const std::vector<uint32_t>& allocs = app.frameAllocations();
    const size_t perSecond = size_t(fps > 0 ? fps : 60);
    const size_t first = GameController::levelStartFrame ? size_t(GameController::levelStartFrame) + perSecond : allocs.size();
    const size_t end = std::min(allocs.size(), GameController::levelEndFrame ? size_t(GameController::levelEndFrame) - 1
                                                                               : allocs.size());
    struct Span {
        uint64_t allocations = 0;
        size_t frames = 0, framesWithAllocations = 0;
    };
    auto count = [&allocs](size_t from, size_t to) {
        Span s;
        for (size_t i = from; i < to && i < allocs.size(); ++i) {
            s.allocations += allocs[i];
            s.framesWithAllocations += allocs[i] > 0;
            ++s.frames;
        }
        return s;
    };
    const Span play = count(first, end), after = count(std::max(first, end), allocs.size());
    std::printf("bench: %zu frames after warm-up on the %s renderer\n", whole.size(), app.rendererName().c_str());
    std::printf("bench: logic ms   p50 %.3f  p90 %.3f  p99 %.3f  max %.3f\n", pct(logic, 0.5), pct(logic, 0.9),
                pct(logic, 0.99), pct(logic, 1.0));
    std::printf("bench: frame ms   p50 %.3f  p90 %.3f  p99 %.3f  max %.3f\n", pct(whole, 0.5), pct(whole, 0.9),
                pct(whole, 0.99), pct(whole, 1.0));
    std::printf("bench: allocations in play (frames %zu to %zu) %llu in %zu of %zu frames\n", first + 1, end,
                (unsigned long long)play.allocations, play.framesWithAllocations, play.frames);
    std::printf("bench: allocations from the mission's end (results, saves) %llu in %zu of %zu frames\n",
                (unsigned long long)after.allocations, after.framesWithAllocations, after.frames);
    std::printf("bench: peak resident memory %.1f MB\n", PeakResidentMb());
}
}  // namespace

#ifdef __EMSCRIPTEN__
// The browser's frame loop. It plays the scene as the desktop's loop in main does, less what a page
// has no use for (replays, recordings).
namespace {
// One game from the first scene to the last: the options, the shell, the scene being played.: the options, the shell, the scene being played.
struct GameRun {
    GameRun(Options o, Application& a, bool (*refused)()) : options(std::move(o)), app(a), refusedAudio(refused) {}
    Options options;
    Application& app;
    bool (*refusedAudio)();  // logs the refused sound definitions; true when there are any
    std::unique_ptr<Scene> scene;
    Uint64 start = 0;  // ticks when the scene began
    int code = 0;
    bool shownFirstFrame = false;  // the page has been told of the first frame
};

// Builds the scene the options ask for. False (with `run.code` set) when it can't be played.
bool BeginScene(GameRun& run) {
    const Options& options = run.options;
    run.scene = std::make_unique<Scene>();
    Scene& scene = *run.scene;
    SceneCatalog::Build(scene, options.scene, options.debug);
    if (!options.script.empty()) {
        GameObject* player = scene.CreateGameObject("ScriptRunner");
        player->standIn = true;
        auto* runner = player->AddComponent<ScriptRunner>();
        if (!runner->Load(options.script)) {
            std::fprintf(stderr, "flakstorm: can't read the script %s\n", options.script.c_str());
            run.code = 1;
            return false;
        }
    }
    run.start = SDL_GetTicks64();
    if (!AddAutoPlayer(scene, options)) {
        run.code = 2;
        return false;
    }
    return true;
}

// Reports on the scene's run (its exit code already in `run.code`) and says whether the game restarts.
bool EndScene(GameRun& run) {
    const Options& options = run.options;
    if (options.bench) PrintBench(run.app, options.fps);
    if (options.autoplay) {
        for (const std::string& line : GameController::missionLog)
            std::printf("flakstorm: %s%s\n", line.c_str(),
                        line.find(": won") != std::string::npos ? " (the boss was defeated)" : "");
        if (GameController::missionLog.empty()) std::printf("flakstorm: no mission ended in this run\n");
    }
    if (GameController::configInvalid) run.code = 1;  // the packed data is broken: logged at start-up
    if (ScriptRunner::failed) run.code = 1;
    if (run.refusedAudio()) run.code = 1;  // a definition loaded during play
    if (options.frames >= 0)
        std::printf("flakstorm: %llu frames, %.2f s of game time, %llu ms, %zu objects\n",
                    (unsigned long long)Time::frameCount(), Time::time(),
                    (unsigned long long)(SDL_GetTicks64() - run.start), run.scene->objectCount());
    bool restart = Application::TakeRestartRequest() && run.code == 0;
    if (restart) Log::Line("Restarting the game");
    return restart;
}

void FinishGame(GameRun& run) {
    run.scene.reset();
    AudioSystem::Close();
    AudioLibrary::Clear();
    run.app.Shutdown();
}

// The page's view of the game, for its tests (a JSON line, valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* flakstorm_probe() {
    static std::string line;
    line = PageProbe::Describe();
    return line.c_str();
}

// One animation frame of the browser: a frame of the scene, and at the run's end what main does after
// Run on a desktop (a restart builds the scene anew). The page learns the exit code from onGameExit.
void WebFrame(void* arg) {
    auto& run = *static_cast<GameRun*>(arg);
    if (run.app.StepFrame()) {
        if (!run.shownFirstFrame) {
            run.shownFirstFrame = true;
            EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame($0); }, run.app.startupMs());
        }
        return;
    }
    run.code = run.app.FinishRun();
    if (EndScene(run) && BeginScene(run)) {
        run.app.StartRun(*run.scene, run.options);
        return;
    }
    FinishGame(run);
    emscripten_cancel_main_loop();
    std::fflush(stdout);
    EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, run.code);
}
}  // namespace
#endif

int main(int argc, char** argv) {
    const auto mainStart = std::chrono::steady_clock::now();
    auto msSince = [](std::chrono::steady_clock::time_point from) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    };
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
    if (options.motionBench) {
        // No window, sprites or sound: the scene's clock and the drawn poses are all it measures.
        std::fputs(RunMotionBench(options.fps).c_str(), stdout);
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
    // The bench plays from a first start and must not touch the player's own progress: without
    // --data-dir it keeps its data in a fresh private folder, removed at the end.
    std::string benchFolder;
    if (options.bench && options.dataDir.empty()) {
        std::error_code ec;
        std::string base = (std::filesystem::temp_directory_path(ec) / "flakstorm-bench-XXXXXX").string();
        if (ec || !mkdtemp(base.data())) {
            std::fprintf(stderr, "flakstorm: can't make a folder for the bench's data under the temporary folder\n");
            return 1;
        }
        benchFolder = base;
        options.dataDir = benchFolder;
    }
    struct RemoveFolder {
        const std::string& path;
        ~RemoveFolder() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } removeBenchFolder{benchFolder};
#ifdef __EMSCRIPTEN__
    // The page mounts the browser's persistent storage here before main runs.
    if (options.dataDir.empty()) options.dataDir = "/data";
#endif
    if (!options.dataDir.empty()) Storage::SetDataFolder(options.dataDir);
    Replay replay;
    std::string replayFolder;  // a playing replay's save lives here, never in the player's folder
    if (!options.replayFile.empty()) {
        std::string error;
        if (!replay.Load(options.replayFile, error)) {
            std::fprintf(stderr, "flakstorm: %s\n", error.c_str());
            return 2;
        }
        replayFolder = TemporaryFolder();
        if (replayFolder.empty() || !Storage::SetDataFolder(replayFolder) || !replay.PrepareSave(replayFolder, error)) {
            std::fprintf(stderr, "flakstorm: can't make a folder for the replay's save: %s\n", error.c_str());
            return 1;
        }
        options.seed = replay.seed();
    }
    if (!options.recordFile.empty()) {
        std::string error;
        if (!replay.BeginRecording(options.recordFile, options.seed, error,
                                   options.autoplay ? AutoPlayer::kReplayOfTheBot : uint8_t(0))) {
            std::fprintf(stderr, "flakstorm: %s\n", error.c_str());
            return 1;
        }
    }
    Random::InitState(options.seed);

    static Application app;  // static: in a browser the game outlives main
    const double beforeInit = msSince(mainStart);
    if (!app.Init(options)) return 1;
    const double afterInit = msSince(mainStart);
    // Sound after the window: without a device (or headless) the silent driver keeps clocks running.
    AudioSystem::Open(options.headless);
    AudioLibrary::LoadAll();
    const double afterAudio = msSince(mainStart);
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
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one frame per animation frame, and main returns at once. The run lives
    // on the heap, since main's stack does not outlast its return.
    (void)beforeInit;
    (void)afterInit;
    (void)afterAudio;
    auto* run = new GameRun{std::move(options), app, refusedAudio};
    if (!BeginScene(*run)) {
        FinishGame(*run);
        return run->code;
    }
    run->app.StartRun(*run->scene, run->options);
    emscripten_set_main_loop_arg(WebFrame, run, 0, false);
    return 0;
#endif
    int code;
    // The development panel's restart builds the scene anew; otherwise this runs once.
    for (bool restart = true; restart;) {
        Scene scene;
        SceneCatalog::Build(scene, options.scene, options.debug);
        {
            char line[200];
            std::snprintf(line, sizeof line,
                          "Start-up: %.0f ms to the window and renderer (of which %.0f ms rasterising sprites), "
                          "%.0f ms sounds, %.0f ms building the scene",
                          afterInit - beforeInit, SpriteLibrary::lastRasteriseMs(), afterAudio - afterInit,
                          msSince(mainStart) - afterAudio);
            Log::Line(line);
        }
        if (!options.script.empty()) {
            GameObject* player = scene.CreateGameObject("ScriptRunner");
            player->standIn = true;
            auto* runner = player->AddComponent<ScriptRunner>();
            if (!runner->Load(options.script)) {
                std::fprintf(stderr, "flakstorm: can't read the script %s\n", options.script.c_str());
                return 1;
            }
        }
        Uint64 start = SDL_GetTicks64();
        if (!AddAutoPlayer(scene, options)) return 2;
        if (replay.playing()) AutoPlayer::PrepareReplay(replay.flags());
        if (replay.recording() || replay.playing()) replay.Install(scene);
        Uint64 runStart = SDL_GetTicks64();
        code = app.Run(scene, options);
        if (replay.recording() || replay.playing()) {
            bool played = replay.playing();
            std::string report;
            bool ok = replay.Finish(scene, report);
            std::printf("flakstorm: %s", report.c_str());
            if (played) std::printf(" in %llu ms", (unsigned long long)(SDL_GetTicks64() - runStart));
            std::printf("\n");
            if (!ok && code == 0) code = played ? 3 : 1;
            if (!ok && !played) std::fprintf(stderr, "flakstorm: the replay %s could not be written\n",
                                             options.recordFile.c_str());
        }
        if (options.bench) PrintBench(app, options.fps);
        if (options.autoplay || !options.replayFile.empty()) {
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
        if (options.frames >= 0 && app.drawnFrames() > 0)
            std::printf("flakstorm: drawing filled %.2f views of pixels per frame on average\n",
                        app.meanFilledScreens());
        restart = Application::TakeRestartRequest() && code == 0 && !replay.playing() && options.recordFile.empty();
        if (restart) Log::Line("Restarting the game");
    }
    AudioSystem::Close();
    AudioLibrary::Clear();
    app.Shutdown();
    if (!replayFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(replayFolder, ec);
    }
    return code;
}
