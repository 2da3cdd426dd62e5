#include <cstdio>
#include <string>

#include "content/BackgroundsViewer.h"
#include "content/BossArenaScene.h"
#include "content/EffectsScene.h"
#include "content/EnemiesScene.h"
#include "content/GalleryScene.h"
#include "content/SceneBuilder.h"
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

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "flakstorm: %s\n%s", error.c_str(), UsageText());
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
    {
        Scene scene;
        if (options.scene == "gallery")
            BuildGalleryScene(scene);
        else if (options.scene == "effects")
            BuildEffectsScene(scene);
        else if (options.scene == "backgrounds")
            BuildBackgroundsViewerScene(scene);
        else if (options.scene == "enemies")
            BuildEnemiesScene(scene);
        else if (options.scene == "wave")
            BuildWaveScene(scene);
        else if (options.scene.rfind("boss-", 0) == 0)
            BuildBossArenaScene(scene, "Boss-" + options.scene.substr(5));
        else
            BuildGameScene(scene);
        if (!options.script.empty()) {
            auto* runner = scene.CreateGameObject("ScriptRunner")->AddComponent<ScriptRunner>();
            if (!runner->Load(options.script)) {
                std::fprintf(stderr, "flakstorm: can't read the script %s\n", options.script.c_str());
                return 1;
            }
        }
        Uint64 start = SDL_GetTicks64();
        code = app.Run(scene, options);
        if (GameController::configInvalid) code = 1;  // the packed data is broken: logged at start-up
        if (ScriptRunner::failed) code = 1;
        if (refusedAudio()) code = 1;  // a definition loaded during play
        if (options.frames >= 0)
            std::printf("flakstorm: %llu frames, %.2f s of game time, %llu ms, %zu objects\n",
                        (unsigned long long)Time::frameCount(), Time::time(),
                        (unsigned long long)(SDL_GetTicks64() - start), scene.objectCount());
    }
    AudioSystem::Close();
    AudioLibrary::Clear();
    app.Shutdown();
    return code;
}
