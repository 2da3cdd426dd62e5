#include "audio/AudioSceneBuilder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "AudioTestKit.h"
#include "audio/MyAudio.h"
#include "audio/SoundExecutor.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "level/StandIns.h"
#include "platform/Storage.h"
#include "platform/audio/AudioLibrary.h"

namespace {

// The game's audio built from the real clip library, in a headless scene on the silent driver.
class AudioScene : public SceneTest {
protected:
    // The tests share these clips, and the assets point at them, so the library may be cleared
    // only after the last test.
    static void SetUpTestSuite() {
        AudioLibrary::SetFolder("");
        AudioLibrary::LoadAll();
    }
    static void TearDownTestSuite() { AudioLibrary::Clear(); }
    void SetUp() override {
        SceneTest::SetUp();
        AudioSystem::Open(true);
        dir = TestFolder("audio-scene");
        std::error_code ec;
        // The error_code overload keeps a folder that does not exist yet, or cannot be removed,
        // from throwing.
        std::filesystem::remove_all(dir, ec);
        Storage::SetDataFolder(dir.string());
        logs.clear();
    }
    void TearDown() override {
        // The scene goes first, so that its audio sources are destroyed while the audio system is
        // still open.
        scene.reset();
        AudioSystem::Close();
        SceneTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(AudioScene, EveryClipOfTheLibraryIsAnAssetAndMyAudioIsFilled) {
    // No game scene is built here, so the test itself adds the controller that holds the volume
    // settings.
    scene->CreateGameObject("GameStatsController")->AddComponent<GameStatsController>();
    AudioManager* manager = BuildAudioManager(*scene);
    Frames(1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logs.empty()) << logs.front();
    ASSERT_NE(MyAudio::instance, nullptr);
    MyAudio& my = *MyAudio::instance;
    const std::pair<const char*, Music*> tracks[] = {
        {"menu", my.menu.get()}, {"inGame", my.inGame.get()}, {"boss", my.boss.get()}};
    const std::pair<const char*, Sound*> sounds[] = {
        {"win", my.win.get()}, {"lose", my.lose.get()}, {"bigMissile", my.bigMissile.get()}};
    for (const auto& [clip, music] : tracks) {
        ASSERT_NE(music, nullptr) << clip;
        // Pointers are compared: the asset must use the library's own clip, not an equal copy.
        EXPECT_EQ(music->clip, AudioLibrary::Find(clip));
    }
    for (const auto& [clip, sound] : sounds) {
        ASSERT_NE(sound, nullptr) << clip;
        EXPECT_EQ(sound->clip, AudioLibrary::Find(clip));
    }
    EXPECT_TRUE(my.boss->canLoop);
    // Every clip the library made is registered under its own name, and none is a stand-in.
    for (const std::string& name : AudioLibrary::Names()) {
        AudioClip* clip = AudioLibrary::Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->isPlaceholder()) << name;
        const Sound* sound = manager->FindSound(name);
        const Music* music = manager->FindMusic(name);
        const LoopingSound* looping = manager->FindLoopingSound(name);
        // Each comparison adds 0 or 1. A sum of 0 means the clip was left out, and 2 that its name
        // is registered as two kinds, such as a sound and a music.
        EXPECT_EQ((sound != nullptr) + (music != nullptr) + (looping != nullptr), 1) << name;
        if (sound) {
            EXPECT_EQ(sound->clip, clip) << name;
            EXPECT_GE(manager->VoiceCount(sound), 1) << name;
        } else {
            EXPECT_TRUE(clip->loops()) << name << ": music and looping sounds are made to loop";
        }
    }
    // The flow's sounds play without a complaint.
    my.bigMissile->Play();
    my.win->Play();
    manager->PlayMusic(my.boss.get());
    EXPECT_EQ(manager->PlayingVoiceCount(my.bigMissile.get()), 1);
    EXPECT_EQ(manager->currentMusic.get(), my.boss.get());
    EXPECT_TRUE(logs.empty());
}

TEST_F(AudioScene, PlayStartsTheInGameMusic) {
    // The assertion stops the test if the settings cannot be written, instead of letting it go on
    // with the tutorial not hidden.
    ASSERT_TRUE(Storage::WriteFile((dir / "config.json").string(), R"({"hideTutorial": true})"));
    BuildGameScene(*scene);
    // After the scene, so that the stand-ins replace the game's own enemy and boss templates.
    standin::RegisterAll();
    AudioManager* manager = BuildAudioManager(*scene);
    Frames(2);
    auto* gc = scene->FindObjectOfType<GameController>();
    ASSERT_NE(gc, nullptr);
    gc->OnClickMission_MenuScreen();
    ASSERT_EQ(gc->state, GameController::State::BRIEFING);
    // Started by hand so that a track is playing when the mission begins; without it there would
    // be nothing to fade out below.
    manager->PlayMusic(MyAudio::instance->menu.get());
    Frames(70);
    gc->OnClickGo_BriefingScreen();
    ASSERT_EQ(gc->state, GameController::State::INGAME);
    EXPECT_EQ(manager->currentMusic.get(), MyAudio::instance->inGame.get());
    EXPECT_TRUE(manager->isMusicPlaying);
    // Two players share the crossfade: current carries the new track and other the old one. Both
    // must run right after the switch; 120 frames (2 s) later the old one has stopped and the new
    // one is at full volume.
    EXPECT_TRUE(manager->current->isPlaying());
    EXPECT_TRUE(manager->other->isPlaying());  // the menu music fading out
    Frames(120);
    EXPECT_FALSE(manager->other->isPlaying());
    EXPECT_NEAR(manager->current->volume(), 1.f, 1e-6f);
}

TEST_F(AudioScene, SurvivalStartsTheInGameMusicToo) {
    ASSERT_TRUE(Storage::WriteFile((dir / "config.json").string(), R"({"hideTutorial": true})"));
    BuildGameScene(*scene);
    // After the scene, so that the stand-ins replace the game's own enemy and boss templates.
    standin::RegisterAll();
    AudioManager* manager = BuildAudioManager(*scene);
    Frames(2);
    auto* gc = scene->FindObjectOfType<GameController>();
    ASSERT_NE(gc, nullptr);
    // Survival goes from the menu straight to INGAME, without the briefing and its Go button, so
    // this is a separate way into the same music.
    gc->OnClickSurvival_MenuScreen();
    ASSERT_EQ(gc->state, GameController::State::INGAME);
    EXPECT_EQ(manager->currentMusic.get(), MyAudio::instance->inGame.get());
}

TEST_F(AudioScene, SoundExecutorPlaysItsSound) {
    AudioManager* manager = BuildAudioManager(*scene);
    Frames(1);
    auto* executor = scene->CreateGameObject("Hit")->AddComponent<SoundExecutor>();
    logs.clear();
    executor->Execute();
    executor->Execute();
    EXPECT_EQ(logs.size(), 1u);  // a missing sound is reported once
    EXPECT_TRUE(Logged("sound"));
    Sound* boom = manager->FindSound("explosionSmall");
    // The sound is set only after two failed calls, which shows that the earlier report does not
    // keep the executor from playing later.
    executor->sound = boom;
    executor->Execute();
    EXPECT_EQ(manager->PlayingVoiceCount(boom), 1);
}
