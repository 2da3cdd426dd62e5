#include <cstdio>
#include <string>

#include "content/BackgroundsBuilder.h"
#include "content/MotionBench.h"
#include "content/PageProbe.h"
#include "content/SceneCatalog.h"
#include "content/ScriptRunner.h"
#include "core/GameController.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/MainLoop.h"
#include "platform/Options.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>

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

#include <unistd.h>
#include <filesystem>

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
    std::vector<float> logic = tail(app.logicFrameMs()), draw = tail(app.drawFrameMs()),
                       whole = tail(app.wholeFrameMs());
    // Allocations are counted in play: from the end of the level's first second (its start fills the pools)
    // to the frame before its mission ends. Entry i is frame i + 1.
    const std::vector<uint32_t>& allocs = app.frameAllocations();
    const size_t perSecond = size_t(fps > 0 ? fps : 60);
    const size_t first =
        GameController::levelStartFrame ? size_t(GameController::levelStartFrame) + perSecond : allocs.size();
    const size_t end =
        std::min(allocs.size(),
                 GameController::levelEndFrame ? size_t(GameController::levelEndFrame) - 1 : allocs.size());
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
    std::printf("bench: %zu frames after warm-up on the %s renderer\n", whole.size(),
                app.rendererName().c_str());
    auto line = [&pct](const char* name, const std::vector<float>& ms) {
        std::printf("bench: %-5s ms   p50 %.3f  p90 %.3f  p99 %.3f  max %.3f\n", name, pct(ms, 0.5),
                    pct(ms, 0.9), pct(ms, 0.99), pct(ms, 1.0));
    };
    line("logic", logic);
    line("draw", draw);  // the drawing handed to the renderer, without waiting for it
    line("frame", whole);
    std::printf("bench: allocations in play (frames %zu to %zu) %llu in %zu of %zu frames\n", first + 1, end,
                (unsigned long long)play.allocations, play.framesWithAllocations, play.frames);
    std::printf("bench: allocations from the mission's end (results, saves) %llu in %zu of %zu frames\n",
                (unsigned long long)after.allocations, after.framesWithAllocations, after.frames);
    std::printf("bench: peak resident memory %.1f MB\n", PeakResidentMb());
}
}  // namespace

#ifdef __EMSCRIPTEN__
// The page's view of the game, for its tests (a JSON line, valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* flakstorm_probe() {
    static std::string line;
    line = PageProbe::Describe();
    return line.c_str();
}
#endif

namespace {
// One game from the first scene to the last, played one frame at a time by the platform's loop (a
// blocking loop on a desktop, the page's animation frames in a browser). It owns what the run needs
// beyond the shell: the options, the replay, and the private folders it removes when it is destroyed.
class Game {
public:
    explicit Game(Application& app) : app_(app) {}
    ~Game() {
        std::error_code ec;
        for (const std::string& folder : {benchFolder, replayFolder})
            if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Options options;
    Replay replay;
    std::string benchFolder;   // the bench's fresh data folder (without --data-dir)
    std::string replayFolder;  // a playing replay's save lives here, never in the player's folder

    // Builds the scene the options ask for and starts its run. False (with the exit code set) when it
    // can't be played.
    bool Begin() {
        scene_.reset();  // the last scene is gone before the next is built
        scene_ = std::make_unique<Scene>();
        Scene& scene = *scene_;
        // Saves made while the scene is built and on its first frame are written once it has been drawn
        // (Application::StepFrame), each file once.
        Storage::HoldSaves();
        SceneCatalog::Build(scene, options.scene, options.debug);
        if (!options.script.empty()) {
            GameObject* player = scene.CreateGameObject("ScriptRunner");
            player->standIn = true;
            auto* runner = player->AddComponent<ScriptRunner>();
            if (!runner->Load(options.script)) {
                std::fprintf(stderr, "flakstorm: can't read the script %s\n", options.script.c_str());
                code_ = 1;
                return false;
            }
        }
        start_ = SDL_GetTicks64();
        if (!AddAutoPlayer(scene, options)) {
            code_ = 2;
            return false;
        }
        if (replay.playing()) AutoPlayer::PrepareReplay(replay.flags());
        if (replay.recording() || replay.playing()) replay.Install(scene);
        runStart_ = SDL_GetTicks64();
        app_.StartRun(scene, options);
        running_ = true;
        return true;
    }

    // One frame of the scene; at the end of its run, the report and, for a restart, the next scene.
    // False when the game is over.
    bool Frame() {
        if (!running_) return false;
        if (app_.StepFrame()) return true;
        running_ = false;
        code_ = app_.FinishRun();
        Storage::LetGoSaves();
        return EndScene() && Begin();
    }

    // Closes the sound and the shell; the exit code.
    int Finish() {
        scene_.reset();
        Storage::LetGoSaves();
        AudioSystem::Close();
        AudioLibrary::Clear();
        app_.Shutdown();
        return code_;
    }

    // Logs the refused sound definitions; true when there are any.
    static bool RefusedAudio() {
        for (const std::string& file : AudioLibrary::Refused())
            std::fprintf(stderr, "flakstorm: the sound definition %s can't be read safely\n", file.c_str());
        return !AudioLibrary::Refused().empty();
    }

private:
    // Reports on the scene's run and says whether the game restarts.
    bool EndScene() {
        Scene& scene = *scene_;
        if (replay.recording() || replay.playing()) {
            bool played = replay.playing();
            std::string report;
            bool ok = replay.Finish(scene, report);
            std::printf("flakstorm: %s", report.c_str());
            if (played) std::printf(" in %llu ms", (unsigned long long)(SDL_GetTicks64() - runStart_));
            std::printf("\n");
            if (!ok && code_ == 0) code_ = played ? 3 : 1;
            if (!ok && !played)
                std::fprintf(stderr, "flakstorm: the replay %s could not be written\n",
                             options.recordFile.c_str());
        }
        if (options.bench) PrintBench(app_, options.fps);
        if (options.autoplay || !options.replayFile.empty()) {
            for (const std::string& line : GameController::missionLog)
                std::printf("flakstorm: %s%s\n", line.c_str(),
                            line.find(": won") != std::string::npos ? " (the boss was defeated)" : "");
            if (GameController::missionLog.empty()) std::printf("flakstorm: no mission ended in this run\n");
        }
        if (GameController::configInvalid) code_ = 1;  // the packed data is broken: logged at start-up
        if (ScriptRunner::failed) code_ = 1;
        if (RefusedAudio()) code_ = 1;  // a definition loaded during play
        if (options.frames >= 0)
            std::printf("flakstorm: %llu frames, %.2f s of game time, %llu ms, %zu objects\n",
                        (unsigned long long)Time::frameCount(), Time::time(),
                        (unsigned long long)(SDL_GetTicks64() - start_), scene.objectCount());
        if (options.frames >= 0 && app_.drawnFrames() > 0)
            std::printf("flakstorm: drawing filled %.2f views of pixels per frame on average\n",
                        app_.meanFilledScreens());
        bool restart = Application::TakeRestartRequest() && code_ == 0 && !replay.playing() &&
                       options.recordFile.empty();
        if (restart) Log::Line("Restarting the game");
        return restart;
    }

    Application& app_;
    std::unique_ptr<Scene> scene_;
    Uint64 start_ = 0, runStart_ = 0;  // ticks when the scene was built, and when its run began
    int code_ = 0;
    bool running_ = false;  // between StartRun and FinishRun
};
}  // namespace

int main(int argc, char** argv) {
    const auto mainStart = std::chrono::steady_clock::now();
    auto msSince = [](std::chrono::steady_clock::time_point from) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    };
    static Application app;  // static: in a browser the game outlives main
    // The game outlives main in a browser too: it is handed to the loop, which frees it at the end.
    auto game = std::make_unique<Game>(app);
    Options& options = game->options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "flakstorm: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (!options.profile.empty() && !BotProfile::Find(options.profile)) {
        std::fprintf(stderr, "flakstorm: unknown bot profile %s (%s)\n%s", options.profile.c_str(),
                     BotProfile::Names(), UsageText());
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
        std::fprintf(
            stderr,
            "flakstorm: the asset folder is missing: looked for assets/ (with config/ and lang/) next to "
            "the executable and at %s\n",
            FLAKSTORM_ASSET_DIR);
        return 1;
    }
    Log::Line("Assets from " + Assets::Root());
    // The bench plays from a first start and must not touch the player's own progress: without
    // --data-dir it keeps its data in a fresh private folder, removed at the end.
    if (options.bench && options.dataDir.empty()) {
        std::error_code ec;
        std::string base = (std::filesystem::temp_directory_path(ec) / "flakstorm-bench-XXXXXX").string();
        if (ec || !mkdtemp(base.data())) {
            std::fprintf(stderr,
                         "flakstorm: can't make a folder for the bench's data under the temporary folder\n");
            return 1;
        }
        game->benchFolder = base;
        options.dataDir = base;
    }
#ifdef __EMSCRIPTEN__
    // The page mounts the browser's persistent storage here before main runs.
    if (options.dataDir.empty()) options.dataDir = "/data";
#endif
    if (!options.dataDir.empty()) Storage::SetDataFolder(options.dataDir);
    Replay& replay = game->replay;
    if (!options.replayFile.empty()) {
        if (!replay.Load(options.replayFile, error)) {
            std::fprintf(stderr, "flakstorm: %s\n", error.c_str());
            return 2;
        }
        game->replayFolder = TemporaryFolder();
        const std::string& folder = game->replayFolder;
        if (folder.empty() || !Storage::SetDataFolder(folder) || !replay.PrepareSave(folder, error)) {
            std::fprintf(stderr, "flakstorm: can't make a folder for the replay's save: %s\n", error.c_str());
            return 1;
        }
        options.seed = replay.seed();
    }
    if (!options.recordFile.empty()) {
        if (!replay.BeginRecording(options.recordFile, options.seed, error,
                                   options.autoplay ? AutoPlayer::kReplayOfTheBot : uint8_t(0))) {
            std::fprintf(stderr, "flakstorm: %s\n", error.c_str());
            return 1;
        }
    }
    Random::InitState(options.seed);

    // The game's first frame shows the first background set under the menu's fade: drawn with the rest.
    if (options.scene == "game")
        SpriteLibrary::DrawAhead(std::string("backgrounds/") + BackgroundsBuilder::kSetNames[0]);
    // The sounds are made on another thread while the window opens (nothing else touches sound until
    // they are done); the device opens after them, and converts nothing (see AudioSystem::Convert).
    double soundsMs = 0;
    std::thread soundMaker;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    // (A browser page without threads has none to start: starting one stops the page.)
    try {
        soundMaker = std::thread([&soundsMs, mainStart, msSince] {
            AudioLibrary::LoadAll();
            soundsMs = msSince(mainStart);
        });
    } catch (const std::system_error&) {
        // no thread to be had: made below instead
    }
#endif
    const double beforeInit = msSince(mainStart);
    const bool opened = app.Init(options);
    const double afterInit = msSince(mainStart);
    if (soundMaker.joinable())
        soundMaker.join();
    else
        AudioLibrary::LoadAll();
    if (!opened) {
        AudioLibrary::Clear();
        return 1;
    }
    // Without a device (or headless) the silent driver keeps clocks running.
    AudioSystem::Open(options.headless);
    const double afterAudio = msSince(mainStart);
    soundsMs = std::max(0.0, soundsMs - beforeInit);
    if (Game::RefusedAudio()) {
        game->Finish();
        return 1;
    }
    game->Begin();
    char line[200];
    std::snprintf(
        line, sizeof line,
        "Start-up: %.0f ms to the window and renderer (of which %.0f ms on sprites), "
        "%.0f ms more for the sounds (made in %.0f ms while the window opened), %.0f ms building the scene",
        afterInit - beforeInit, SpriteLibrary::lastRasteriseMs(), afterAudio - afterInit, soundsMs,
        msSince(mainStart) - afterAudio);
    Log::Line(line);
    Game* playing = game.release();
    return MainLoop::Run([playing] { return playing->Frame(); },
                         [playing] {
                             int code = playing->Finish();
                             delete playing;
                             return code;
                         });
}
