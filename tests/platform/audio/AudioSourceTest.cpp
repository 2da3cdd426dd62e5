/*
 * Runs AudioSource components in a headless scene under the silent driver, where the playing
 * position follows from the number of frames run and can be compared exactly. A test gets its
 * player from Source, starts it, advances the scene with Frames, then reads the state back from
 * the component or the channel count from AudioSystem. The shared clip holds 44100 samples and so
 * lasts exactly 60 frames, the figure behind many of the expected positions.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>
#include <memory>

#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace {

// loopStart is in seconds and becomes a sample index, so 0.25 gives 11025. The modulo keeps the
// values inside int16_t; the tests here depend on the clip's length, not its contents.
std::unique_ptr<AudioClip> Ramp(const char* name, float seconds, float loopStart = 0) {
    std::vector<int16_t> pcm(size_t(seconds * 44100));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(i % 30000);
    return std::make_unique<AudioClip>(name, std::move(pcm), 44100, int(loopStart * 44100));
}

// Players under the silent driver, in a fresh headless scene (frames of exactly 1/60 s = 735 samples).
class AudioSourceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AudioSystem::Open(true);
        second = Ramp("second", 1.f);
        // Opening the silent driver writes a log line of its own, which would spoil a later check
        // that nothing was logged.
        logs.clear();
    }
    void TearDown() override {
        // The players in the scene point at the clip without owning it, so the scene goes first,
        // then the clip, and the audio system closes after both.
        scene.reset();
        second.reset();
        AudioSystem::Close();
        SceneTest::TearDown();
    }
    AudioSource* Source(AudioClip* clip, bool loop = false) {
        auto* s = scene->CreateGameObject("player")->AddComponent<AudioSource>();
        s->clip = clip;
        s->SetLoop(loop);
        return s;
    }
    std::unique_ptr<AudioClip> second;
};

}  // namespace

TEST_F(AudioSourceTest, PositionAdvancesByUnscaledFrameTime) {
    AudioSource* s = Source(second.get());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), 0);
    Frames(1);
    EXPECT_EQ(s->timeSamples(), 735);
    Frames(29);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    Time::SetTimeScale(0);  // pausing the game does not pause sound
    Frames(15);
    EXPECT_FLOAT_EQ(s->time(), 0.75f);
}

TEST_F(AudioSourceTest, OneShotStopsAtTheEndOfItsClip) {
    AudioSource* s = Source(second.get());
    s->Play();
    // 59 * 735 = 43365 leaves exactly one frame of the 44100 samples. The 60th frame lands on the
    // end itself, which already counts as finished and puts the time back to 0.
    Frames(59);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), 59 * 735);
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
    EXPECT_EQ(AudioSystem::PlayingCount(), 0);
}

TEST_F(AudioSourceTest, LoopingWrapsToTheClipsLoopStart) {
    auto intro = Ramp("intro", 1.f, 0.25f);
    struct Case {
        AudioClip* clip;
        int frames;
        float expected;
    } cases[] = {
        {second.get(), 90, 0.5f},
        {second.get(), 150, 0.5f},
        {intro.get(), 90, 0.75f},
        // 110 frames: 1 s to the end, then 0.8333 s more into a loop of 0.75 s.
        {intro.get(), 110, 0.25f + std::fmod(110.f / 60.f - 1.f, 0.75f)},
    };
    // After 90 frames, 1.5 s, the clip without a loop start has wrapped to 0 and stands at 0.5 s,
    // while intro has wrapped to 0.25 s and stands at 0.75 s. After 110 frames intro has wrapped
    // twice: 0.25 + 0.8333 - 0.75 = 0.3333 s.
    for (const Case& c : cases) {
        AudioSource* s = Source(c.clip, true);
        s->Play();
        Frames(c.frames);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), c.expected, 1e-4) << c.clip->name() << " after " << c.frames;
        s->Stop();
    }
}

TEST_F(AudioSourceTest, SeekingStoppingAndRestarting) {
    AudioSource* s = Source(second.get());
    s->SetTime(0.3f);  // not playing: ignored
    EXPECT_EQ(s->time(), 0.f);
    s->Play();
    s->SetTime(0.5f);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    Frames(3);
    EXPECT_NEAR(s->time(), 0.55f, 1e-5);
    s->SetTime(7.f);  // clamped into the clip
    // The clamp stops at the last sample, 44099, not at the length 44100, so the position stays on
    // a real sample.
    EXPECT_EQ(s->timeSamples(), 44099);
    s->SetTime(0.2f);
    s->Play();  // restarts from the beginning on the same channel
    EXPECT_EQ(s->timeSamples(), 0);
    EXPECT_EQ(AudioSystem::PlayingCount(), 1);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
    EXPECT_EQ(AudioSystem::PlayingCount(), 0);
}

TEST_F(AudioSourceTest, RestartRuleSeesExactFrameTimes) {
    // A voice that may restart only after more than 0.1 s of play: at 60 frames a second that is the 7th
    // frame, never the 6th.
    AudioSource* s = Source(second.get());
    s->Play();
    Frames(6);
    // Six frames are 4410 samples, which must not come out above 0.1f. A position summed from
    // float frame times could drift past it and meet the strict comparison a frame early.
    EXPECT_FLOAT_EQ(s->time(), 0.1f);
    EXPECT_FALSE(s->time() > 0.1f);
    Frames(1);
    EXPECT_GT(s->time(), 0.1f);
}

TEST_F(AudioSourceTest, VolumeClampsAndLoopingCanBeSwitchedOffWhilePlaying) {
    AudioSource* s = Source(second.get(), true);
    s->SetVolume(1.7f);
    EXPECT_EQ(s->volume(), 1.f);
    s->SetVolume(-2.f);
    EXPECT_EQ(s->volume(), 0.f);
    s->Play();
    Frames(90);  // looped once
    EXPECT_TRUE(s->isPlaying());
    // Turning looping off lets the current pass play on from sample 22050: 29 frames reach 43365
    // and the 30th reaches the end.
    s->SetLoop(false);
    Frames(29);  // 0.5 s + 29/60 s: still short of the end
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisablingDestroyingAndPlayOnAwake) {
    AudioSource* s = Source(second.get(), true);
    s->Play();
    s->gameObject->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject->SetActive(true);
    EXPECT_FALSE(s->isPlaying());  // no resume without playOnAwake
    s->playOnAwake = true;
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->timeSamples(), 0);

    AudioSource* other = Source(second.get(), true);
    other->Play();
    EXPECT_EQ(AudioSystem::PlayingCount(), 2);
    scene->Destroy(other->gameObject);
    Frames(1);
    EXPECT_EQ(AudioSystem::PlayingCount(), 1);
}

TEST_F(AudioSourceTest, PlayingADisabledSourceOrNoClipPlaysNothing) {
    AudioSource* s = Source(second.get());
    s->gameObject->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Logged("Can't play a disabled audio source: player"));
    logs.clear();
    AudioSource* none = Source(nullptr);
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    EXPECT_TRUE(logs.empty());
}

TEST_F(AudioSourceTest, DestroyingAClipStopsItsPlayers) {
    auto clip = Ramp("short-lived", 1.f);
    AudioSource* s = Source(clip.get(), true);
    s->Play();
    clip.reset();
    // No frame has run since the reset, so the stop has to come from the clip's own destruction.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioSystem::PlayingCount(), 0);
    Frames(2);
    EXPECT_EQ(s->time(), 0.f);
}

TEST_F(AudioSourceTest, EveryChannelBusyRefusesWithALogLine) {
    std::vector<AudioSource*> all;
    for (int i = 0; i < AudioSystem::kChannels; ++i) {
        all.push_back(Source(second.get(), true));
        all.back()->Play();
    }
    EXPECT_EQ(AudioSystem::PlayingCount(), AudioSystem::kChannels);
    AudioSource* extra = Source(second.get());
    extra->Play();
    EXPECT_FALSE(extra->isPlaying());
    EXPECT_TRUE(Logged("channels are busy; \"second\" not played"));
    for (AudioSource* s : all) EXPECT_TRUE(s->isPlaying());
    all[3]->Stop();
    extra->Play();
    EXPECT_TRUE(extra->isPlaying());
}

TEST_F(AudioSourceTest, KeepsTickingWithTheNextScene) {
    AudioSource* s = Source(second.get(), true);
    s->Play();
    Frames(1);
    // The new Scene is constructed before the assignment deletes the old one, so both exist for a
    // moment, and the old one's teardown must not stop the new one's ticking. s dangles from here
    // on.
    scene = std::make_unique<Scene>();  // the old scene and its players go
    EXPECT_EQ(AudioSystem::PlayingCount(), 0);
    AudioSource* next = Source(second.get());
    next->Play();
    Frames(2);
    EXPECT_EQ(next->timeSamples(), 2 * 735);
}
