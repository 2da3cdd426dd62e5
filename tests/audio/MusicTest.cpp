/*
 * Checks how the audio manager plays music through two players that trade roles: a new track rises
 * from silence on one while the old track falls on the other. The fixture registers two looping
 * tracks. A test then calls PlayMusic or a stop, runs a counted number of headless frames, and
 * compares volumes and positions with what that many frames must give. The fades are linear, so
 * the counts matter: at the default speed a full fade takes 60 frames. Later tests cover loop
 * windows, requests that can't be played, and clips rendered on a background thread.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "AudioTestKit.h"
#include "core/BaseGameController.h"
#include "platform/Template.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using audiotest::AudioManagerTest;

namespace {

// Two registered tracks; the players start silent, as the scene sets them.
class MusicTest : public AudioManagerTest {
protected:
    // The base set-up runs first because it provides the manager used here. Starting both players
    // at volume 0 lets a test predict a rising volume as frames times the step.
    void SetUp() override {
        AudioManagerTest::SetUp();
        manager->music1->SetVolume(0);
        manager->music2->SetVolume(0);
        menu = manager->AddMusic("menu", NewClip("menu", 20));
        inGame = manager->AddMusic("inGame", NewClip("inGame", 20));
        menu->canLoop = inGame->canLoop = true;
        Frames(1);
    }
    // The players swap these two roles when the track changes, so a test that follows one player
    // across a switch keeps its pointer instead of asking again.
    AudioSource* Current() { return manager->current.get(); }
    AudioSource* Other() { return manager->other.get(); }
    Music* menu = nullptr;
    Music* inGame = nullptr;
};

// Volume gained or lost in one frame at a transform speed of 1; speed 2 doubles it.
constexpr float kStep = Time::headlessFrameTime;

}  // namespace

TEST_F(MusicTest, SwitchingTracksCrossFadesAtTheTransformSpeed) {
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        manager->musicTransformSpeed = speed;
        // Adding 0.5 rounds to the nearest frame, where a bare cast would turn 59.999 into 59.
        // Speed 1 gives 60 frames and speed 2 gives 30.
        const int full = int(1 / (speed * kStep) + 0.5f);  // frames from silence to full volume
        manager->PlayMusic(menu);
        AudioSource* first = Current();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->clip, menu->clip);
        EXPECT_TRUE(first->isPlaying());
        EXPECT_TRUE(first->loop());
        EXPECT_EQ(manager->currentMusic.get(), menu);
        Frames(full / 2);
        EXPECT_NEAR(first->volume(), 0.5f, 1e-4f);
        Frames(full);
        EXPECT_FLOAT_EQ(first->volume(), 1.f);  // never past the target

        manager->PlayMusic(inGame);
        AudioSource* second = Current();
        ASSERT_NE(second, first);
        EXPECT_EQ(Other(), first);
        EXPECT_EQ(second->clip, inGame->clip);
        EXPECT_FLOAT_EQ(second->volume(), 0.f);
        Frames(full / 2);
        EXPECT_NEAR(first->volume(), 0.5f, 1e-4f);
        EXPECT_NEAR(second->volume(), 0.5f, 1e-4f);
        EXPECT_TRUE(first->isPlaying());
        // With the full / 2 frames above this makes full - 1 since the switch: 59 of 60 at speed
        // 1, so exactly one step of volume is left.
        Frames(full / 2 - 1);  // one frame before silence: still fading, still playing
        EXPECT_NEAR(first->volume(), speed * kStep, 1e-4f);
        EXPECT_TRUE(first->isPlaying());
        // One frame takes the last step to 0; the other two leave room for the player to be
        // stopped.
        Frames(3);
        EXPECT_FALSE(first->isPlaying());
        EXPECT_FLOAT_EQ(first->volume(), 0.f);
        EXPECT_FLOAT_EQ(second->volume(), 1.f);

        // Back to silence for the next speed.
        manager->StopMusicImediatelly();
        manager->currentMusic.reset();
    }
}

TEST_F(MusicTest, FadingGoesOnWhilePlayIsPaused) {
    manager->PlayMusic(menu);
    Frames(70);
    manager->PlayMusic(inGame);
    // The fade has to run on unscaled time: scaled time stands still here, which would leave the
    // old track at 1 and the new one at 0. The 70 frames before let the first track reach full
    // volume.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(Other()->volume(), 0.5f, 1e-4f);
    EXPECT_NEAR(Current()->volume(), 0.5f, 1e-4f);
}

TEST_F(MusicTest, TheSameTrackPlayingChangesNothingAndStoppedRestarts) {
    auto* game = scene->CreateGameObject("Game")->AddComponent<BaseGameController>();
    game->showDebugText = true;
    game->debugScreenTransform = scene->CreateGameObject("DebugScreen")->transform;
    // Templates are registered by name, so one that is already there is reused rather than
    // registered twice.
    game->debugTextPrefab = Templates::Exists("MusicTestDebugText")
                                ? Templates::Find("MusicTestDebugText")
                                : Templates::Register("MusicTestDebugText", [](GameObject& root) {
                                      root.AddComponent<RectTransform>();
                                      root.AddComponent<Text>();
                                  });
    // Ids of the lines in the Left debug group. They tell the two outcomes apart: a repeated
    // request leaves the group empty, a restart adds "Run Play".
    auto debugLines = [&] {
        std::vector<std::string> ids;
        for (auto& line : game->debugTextGroups[size_t(DebugPositionId::Left)]) ids.push_back(line.textId);
        return ids;
    };
    manager->PlayMusic(menu);
    AudioSource* player = Current();
    Frames(90);
    // No frame runs between these readings and the checks, so the values must match exactly. A
    // restart would show as a time of 0 instead of about 1.5 s.
    const float at = player->time();
    const float volume = player->volume();
    manager->PlayMusic(menu);
    EXPECT_EQ(Current(), player);
    EXPECT_FLOAT_EQ(player->time(), at);
    EXPECT_FLOAT_EQ(player->volume(), volume);
    EXPECT_TRUE(debugLines().empty());

    manager->StopMusicImediatelly();
    EXPECT_FALSE(manager->isMusicPlaying);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->volume(), 0.f);
    // The track is the same as before the stop, so comparing tracks alone would wrongly skip this
    // call; whether it is still playing has to count too. It restarts on the same player, from the
    // first sample and from silence.
    manager->PlayMusic(menu);
    EXPECT_EQ(Current(), player);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->timeSamples(), 0);
    EXPECT_TRUE(manager->isMusicPlaying);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"Run Play"});
    Frames(6);
    EXPECT_NEAR(player->volume(), 6 * kStep, 1e-5f);
}

TEST_F(MusicTest, StopMusicFadesOutAndStops) {
    manager->PlayMusic(menu);
    Frames(70);
    manager->StopMusic();
    EXPECT_FALSE(manager->isMusicPlaying);
    // The playing flag drops at once, but the player sounds on until its fade ends: 30 frames
    // reach half volume, and 32 more pass the 60 needed with two to spare.
    Frames(30);
    EXPECT_NEAR(Current()->volume(), 0.5f, 1e-4f);
    EXPECT_TRUE(Current()->isPlaying());
    Frames(32);
    EXPECT_FALSE(Current()->isPlaying());
}

TEST_F(MusicTest, VolumeSettingLowersAtOnceAndRaisesByRamp) {
    // The target volume is the product of the settings and the track's own volume: 0.8 * 0.5 = 0.4
    // with the music setting at 1. The ramp gets there in 24 frames.
    stats->config.masterVolume = 0.8f;
    menu->volume = 0.5f;
    manager->PlayMusic(menu);
    Frames(60);
    EXPECT_FLOAT_EQ(Current()->volume(), 0.4f);
    // A single frame must take the volume from 0.4 to 0; a fade would still be near 0.38.
    stats->config.musicVolume = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(Current()->volume(), 0.f);
    EXPECT_TRUE(Current()->isPlaying());  // silenced, not stopped
    stats->config.musicVolume = 1;
    Frames(3);
    EXPECT_NEAR(Current()->volume(), 3 * kStep, 1e-5f);
    Frames(30);
    EXPECT_FLOAT_EQ(Current()->volume(), 0.4f);
}

TEST_F(MusicTest, LoopWindowJumpsBackWhenItsEndIsReached) {
    struct Case {
        const char* what;
        float clipSeconds;
        bool canLoop;
        // In seconds. The window counts only if the track can loop and the end lies after the
        // start. For 0.2..0.51, frame 31 is at 0.5167 s, and taking off the window's length of
        // 0.31 gives 0.2067 s.
        float start, end;
        int frames;
        bool playing;
        float time;
    } cases[] = {
        {"window 10..70, just before 70 s", 80, true, 10, 70, 4199, true, 4199 / 60.f},
        {"window 10..70, at 70 s", 80, true, 10, 70, 4200, true, 10},
        {"window 10..70, a second later", 80, true, 10, 70, 4260, true, 11},
        // A frame that passes the end lands as far past the start, so the beat keeps its place.
        {"window 0.2..0.51, passed by part of a frame", 1, true, 0.2f, 0.51f, 31, true, 31 / 60.f - 0.31f},
        {"no window: the player loops the clip", 1, true, 0, 0, 90, true, 0.5f},
        {"not looping: plays once", 1, false, 0, 0, 90, false, 0},
        {"not looping: the window is ignored", 1, false, 0.2f, 0.5f, 40, true, 40 / 60.f},
        {"a window that ends before it starts is ignored", 1, true, 0.6f, 0.3f, 40, true, 40 / 60.f},
    };
    // Numbers the tracks so that each case registers its own name.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Music* m = manager->AddMusic("track" + std::to_string(n++), NewClip("track", c.clipSeconds));
        m->canLoop = c.canLoop;
        m->startLoopPosition = c.start;
        m->endLoopPosition = c.end;
        manager->PlayMusic(m);
        AudioSource* player = Current();
        Frames(c.frames);
        EXPECT_EQ(player->isPlaying(), c.playing);
        EXPECT_NEAR(player->time(), c.time, 1e-4f);
        manager->StopMusicImediatelly();
    }
}

TEST_F(MusicTest, AnUnregisteredTrackIsLoggedAndChangesNothing) {
    manager->PlayMusic(menu);
    Frames(5);
    Music stray("stray", NewClip("stray", 5));
    Music stale("stale", NewClip("stale", 5));
    // Covers an id beyond the two registered tracks, while stray keeps the -1 of a track that was
    // not added.
    stale.id = 9;
    struct Case {
        Music* music;
        const char* line;
    } cases[] = {
        {&stray, "Can't find music: stray, id: -1, list count: 2"},
        {&stale, "Can't find music: stale, id: 9, list count: 2"},
    };
    AudioSource* player = Current();
    for (const Case& c : cases) {
        logs.clear();
        // Asking twice must log one line, yet the next track in the table still gets its own.
        manager->PlayMusic(c.music);
        manager->PlayMusic(c.music);
        EXPECT_EQ(logs, std::vector<std::string>{c.line});
        EXPECT_EQ(manager->currentMusic.get(), menu);
        EXPECT_EQ(Current(), player);
        EXPECT_FALSE(Other()->isPlaying());
    }
    logs.clear();
    manager->PlayMusic(nullptr);
    EXPECT_TRUE(logs.empty());
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(MusicTest, WithoutPlayersTheMusicIsLoggedOnceAndSkipped) {
    // The current and other roles refer to players too, so they are cleared along with the two
    // fields.
    manager->music1.reset();
    manager->music2.reset();
    manager->current.reset();
    manager->other.reset();
    manager->PlayMusic(menu);
    manager->PlayMusic(inGame);
    Frames(2);
    EXPECT_EQ(logs, std::vector<std::string>{"Can't find music players: music1, music2 in AudioManager"});
    EXPECT_EQ(manager->currentMusic.get(), nullptr);
}

// The game's tracks render when first asked for. A track asked to play before its samples exist starts
// once they arrive (from the background thread), and the track after it is made ready meanwhile.
TEST_F(MusicTest, ATrackRenderedOnDemandStartsWhenReadyAndPreparesTheNextOne) {
    AudioLibrary::Clear();
    AudioLibrary::SetFolder("");
    AudioLibrary::LoadAll();
    Music* boss = manager->AddMusic("boss", AudioLibrary::Get("boss"));
    Music* game = manager->AddMusic("inGameTrack", AudioLibrary::Get("inGame"));
    boss->canLoop = game->canLoop = true;
    game->next = boss;
    // No samples means not rendered yet, which the rest of the test depends on.
    ASSERT_EQ(game->clip->samples(), 0);
    ASSERT_EQ(boss->clip->samples(), 0);

    AudioLibrary::SetBackgroundRendering(true);
    manager->PlayMusic(game);
    EXPECT_FALSE(Current()->isPlaying());
    // The request counts as playing although the player is still silent, waiting for samples.
    EXPECT_TRUE(manager->isMusicPlaying);
    int frames = 0;
    // Headless frames don't wait for real time, so the sleep gives the rendering thread a chance
    // to work. The limit of 3000 rounds, at least 6 s, ends the test if the samples don't arrive.
    for (; frames < 3000 && !Current()->isPlaying(); ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames(1);
    }
    EXPECT_TRUE(Current()->isPlaying());
    EXPECT_EQ(Current()->clip, game->clip);
    EXPECT_EQ(Current()->timeSamples(), 0);  // from the start, not from where it would have been
    for (int f = 0; f < 3000 && boss->clip->samples() == 0; ++f) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames(1);
    }
    EXPECT_GT(boss->clip->samples(), 0);  // ready before the boss comes
    AudioLibrary::SetBackgroundRendering(false);

    // The boss track now starts at once.
    manager->PlayMusic(boss);
    EXPECT_TRUE(Current()->isPlaying());
    // The library is used through static calls, so its tracks are dropped here rather than left to
    // later tests.
    AudioLibrary::Clear();
}
