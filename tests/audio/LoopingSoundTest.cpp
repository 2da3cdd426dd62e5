/*
 * Checks looping sounds, where Play, Stop and CheckPlay on the asset drive one controller and
 * player that the manager keeps for it. The holder object is inactive while the sound is idle. The
 * fixture registers a one-second clip and runs a frame before each test, and the expected times
 * follow from frames of 1/60 s.
 */
#include "audio/LoopingSound.h"

#include <string>
#include <vector>

#include "AudioTestKit.h"
#include "audio/LoopingSoundController.h"

using audiotest::AudioManagerTest;

namespace {

class LoopingSoundTest : public AudioManagerTest {
protected:
    void SetUp() override {
        AudioManagerTest::SetUp();
        hum = manager->AddLoopingSound("hum", NewClip("hum", 1));
        Frames(1);
    }
    LoopingSoundController* Controller() {
        // The asset's id is its index in the manager's list. An unregistered asset has id -1,
        // which becomes a huge index and makes at() throw.
        return manager->loopingSoundAudioSourceDatas.at(size_t(hum->id)).loopingSoundController.get();
    }
    AudioSource* Player() { return Controller()->audioSource.get(); }
    LoopingSound* hum = nullptr;
};

}  // namespace

TEST_F(LoopingSoundTest, EachLoopingSoundHasAnIdlePlayerOfItsOwn) {
    ASSERT_EQ(manager->loopingSoundParent->childCount(), 1);
    GameObject* holder = manager->loopingSoundParent->GetChild(0)->gameObject;
    EXPECT_EQ(holder->name, "hum");
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(Controller()->gameObject, holder);
    EXPECT_EQ(Player()->clip, hum->clip);
    EXPECT_TRUE(Player()->loop());
    EXPECT_FALSE(Player()->playOnAwake);
    EXPECT_EQ(manager->loopingSoundAudioSourceDatas[0].inspector, "hum");
}

TEST_F(LoopingSoundTest, PlayStopAndCheckPlay) {
    hum->Play();
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_TRUE(Controller()->gameObject->activeSelf());
    Frames(90);
    EXPECT_TRUE(hum->IsPlaying());  // looped past the clip's end
    // 90 frames are 1.5 s, so a one-second loop stands at 0.5 s.
    EXPECT_NEAR(Player()->time(), 0.5f, 1e-4f);
    hum->Stop();
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_FALSE(Controller()->gameObject->activeSelf());

    // The laser's use: asked every frame with whether it fires.
    const bool firing[] = {false, true, true, true, false, false, true};
    const bool expected[] = {false, true, true, true, false, false, true};
    int restarts = 0;
    for (size_t f = 0; f < std::size(firing); ++f) {
        hum->CheckPlay(firing[f]);
        EXPECT_EQ(hum->IsPlaying(), expected[f]) << "frame " << f;
        // A player still at sample 0 has just been started, as each frame moves it on by 735
        // samples. That happens at frames 1 and 6, hence the two restarts.
        restarts += hum->IsPlaying() && Player()->timeSamples() == 0;
        Frames(1);
    }
    EXPECT_EQ(restarts, 2);  // a running loop is left alone, not restarted
}

TEST_F(LoopingSoundTest, VolumeFollowsTheSettingsWhilePlaying) {
    hum->volume = 0.5f;
    stats->config.masterVolume = 0.5f;
    hum->Play();
    EXPECT_FLOAT_EQ(Player()->volume(), 0.25f);
    stats->config.soundVolume = 0.4f;
    Frames(1);
    // 0.5 (asset) * 0.5 (master) * 0.4 (sound) = 0.1. The frame in between is what brings the new
    // setting to the running player.
    EXPECT_FLOAT_EQ(Player()->volume(), 0.1f);
    stats->config.musicVolume = 0;  // not a factor
    Frames(1);
    EXPECT_FLOAT_EQ(Player()->volume(), 0.1f);
}

TEST_F(LoopingSoundTest, LoopWindowApplies) {
    LoopingSound* siren = manager->AddLoopingSound("siren", NewClip("siren", 2));
    siren->startLoopPosition = 0.25f;
    // The positions are in seconds, not fractions of the clip: this two-second clip turns back at
    // 1 s. Playback begins at 0, and only the later rounds start from 0.25.
    siren->endLoopPosition = 1.f;
    siren->Play();
    AudioSource* player =
        manager->loopingSoundAudioSourceDatas.at(size_t(siren->id)).loopingSoundController->audioSource.get();
    Frames(59);
    EXPECT_NEAR(player->time(), 59 / 60.f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(player->time(), 0.25f, 1e-4f);
    // The window is 0.75 s long, which is 45 frames, so one more round ends at its start again.
    Frames(45);
    EXPECT_NEAR(player->time(), 0.25f, 1e-4f);
}

TEST_F(LoopingSoundTest, UnregisteredLoopingSoundsAreLogged) {
    LoopingSound stray("stray", NewClip("stray", 1));
    logs.clear();
    for (int f = 0; f < 3; ++f) stray.CheckPlay(true);
    EXPECT_EQ(logs, std::vector<std::string>{"Can't find looping sound: stray, id: -1, list count: 1"});
    EXPECT_FALSE(stray.IsPlaying());
    EXPECT_FALSE(hum->IsPlaying());
}

TEST_F(LoopingSoundTest, AControllerPlacedByHandWithAutoStartPlaysFromItsFirstFrame) {
    GameObject* g = scene->CreateGameObject("Engine");
    auto* controller = g->AddComponent<LoopingSoundController>();
    auto* player = g->AddComponent<AudioSource>();
    LoopingSound engine("engine", NewClip("engine", 1));
    // These fields are set after AddComponent, which works because autoStart is acted on in the
    // first frame.
    controller->autoStart = true;
    controller->audioSource = player;
    controller->loopingSoundAsset = &engine;
    EXPECT_FALSE(player->isPlaying());
    Frames(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->loop());
    Frames(90);
    EXPECT_TRUE(player->isPlaying());
    // The asset is a local variable, so the controller that refers to it is destroyed, and a frame
    // run, before it goes out of scope.
    scene->Destroy(g);
    Frames(1);
}
