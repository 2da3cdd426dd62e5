#include "audio/AudioManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "AudioTestKit.h"
#include "audio/MyAudio.h"
#include "core/MyBehaviour.h"

using audiotest::AudioManagerTest;

namespace {

struct VoiceCase {
    const char* what;
    float clipSeconds;
    int voices;
    float canReplayAfterPassXSeconds;
    float canPlayAfterLastSound;
    std::vector<int> starts;  // frames (of the first 22) in which a request started a voice
};

}  // namespace

TEST_F(AudioManagerTest, InstanceSlotsAreSetAtCreationAndReadByTheAccessors) {
    EXPECT_EQ(AudioManager::instance, manager);
    EXPECT_EQ(AudioManager::instance, manager);
    auto* holder = scene->CreateGameObject("MyAudio")->AddComponent<MyAudio>();
    EXPECT_EQ(MyAudio::instance, holder);
    EXPECT_EQ(MyAudio::instance, holder);
    scene->Destroy(holder->gameObject);
    scene->Destroy(manager->gameObject);
    Frames(1);
    EXPECT_EQ(AudioManager::instance, nullptr);
    EXPECT_EQ(MyAudio::instance, nullptr);
}

// Requests a sound every frame at 60 frames per second and records in which frames a voice started.
TEST_F(AudioManagerTest, VoicesAndBothRefusalRulesWhenRequestedEveryFrame) {
    const VoiceCase cases[] = {
        // More than 0.1 s of playback is 7 frames (6 frames are exactly 0.1 s and still refused).
        {"one voice, long clip", 0.5f, 1, 0.1f, 0, {0, 7, 14, 21}},
        // The clip ends after 3 frames: the next request starts it again at once.
        {"one voice, clip shorter than the replay time", 0.05f, 1, 0.1f, 0, {0, 3, 6, 9, 12, 15, 18, 21}},
        {"one voice, 0.2 s", 0.5f, 1, 0.2f, 0, {0, 13}},
        // No replay time: a voice restarts as soon as it has played at all, never twice in one frame.
        {"one voice, no replay time", 0.5f, 1, 0, 0, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                      11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        // Three voices overlap; the fourth start waits for the oldest to pass 0.1 s.
        {"three voices", 0.5f, 3, 0.1f, 0, {0, 1, 2, 7, 8, 9, 14, 15, 16, 21}},
        // Spacing from the last start (0.05 s = 3 frames, refused) holds even with idle voices.
        {"three voices, spacing 0.05 s", 0.5f, 3, 0.1f, 0.05f, {0, 4, 8, 12, 16, 20}},
    };
    int n = 0;
    for (const VoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sound* sound = manager->AddSound("case" + std::to_string(n++), NewClip("c", c.clipSeconds), c.voices);
        sound->canReplayAfterPassXSeconds = c.canReplayAfterPassXSeconds;
        sound->canPlayAfterLastSound = c.canPlayAfterLastSound;
        Frames(1);  // voices made at once: the manager has started
        ASSERT_EQ(manager->VoiceCount(sound), c.voices);
        std::vector<int> starts;
        int most = 0;
        for (int f = 0; f < 22; ++f) {
            sound->Play();
            if (JustStarted(sound)) starts.push_back(f);
            sound->Play();  // a second request in the same frame is always refused
            most = std::max(most, manager->PlayingVoiceCount(sound));
            Frames(1);
        }
        EXPECT_EQ(starts, c.starts);
        EXPECT_LE(most, c.voices);
        EXPECT_TRUE(logs.empty());
        for (AudioSource* v : Voices(sound)) v->Stop();
    }
}

TEST_F(AudioManagerTest, VoicesAreMadeOnceAtStartUpUnderTheSoundParent) {
    Sound* a = manager->AddSound("shot", NewClip("shot", 0.2f), 3);
    Sound* b = manager->AddSound("boom", NewClip("boom", 0.2f));
    EXPECT_EQ(manager->VoiceCount(a), 0);  // not before the manager's first frame
    Frames(1);
    EXPECT_EQ(a->id, 0);
    EXPECT_EQ(b->id, 1);
    ASSERT_EQ(manager->soundParent->childCount(), 2);
    GameObject* holder = manager->soundParent->GetChild(0)->gameObject;
    EXPECT_EQ(holder->name, "shot");
    EXPECT_EQ(holder->GetComponents<AudioSource>().size(), 3u);
    EXPECT_EQ(manager->soundAudioSourceDatas[0].inspector, "shot");
    EXPECT_EQ(manager->soundAudioSourceDatas[0].audioSourceIndex, 0);
    for (AudioSource* v : Voices(a)) EXPECT_FALSE(v->isPlaying());
    // Playing never makes a player.
    for (int f = 0; f < 30; ++f) {
        a->Play();
        b->Play();
        Frames(1);
    }
    EXPECT_EQ(manager->soundParent->childCount(), 2);
    EXPECT_EQ(holder->GetComponents<AudioSource>().size(), 3u);
    // A sound registered after start-up gets its voices at once.
    Sound* late = manager->AddSound("late", NewClip("late", 0.2f), 2);
    EXPECT_EQ(manager->VoiceCount(late), 2);
    late->Play();
    EXPECT_EQ(manager->PlayingVoiceCount(late), 1);
}

TEST_F(AudioManagerTest, APlayBeforeTheFirstFrameRunsTheStartUp) {
    Sound* s = manager->AddSound("early", NewClip("early", 0.2f));
    s->Play();
    EXPECT_EQ(manager->PlayingVoiceCount(s), 1);
    EXPECT_TRUE(logs.empty());
    Frames(1);  // the first frame's start-up does not make a second set
    EXPECT_EQ(manager->soundParent->childCount(), 1);
}

TEST_F(AudioManagerTest, VoiceVolumeIsFixedWhenItStarts) {
    Sound* s = manager->AddSound("vol", NewClip("vol", 1.f), 2);
    s->volume = 0.8f;
    stats->config.masterVolume = 0.5f;
    stats->config.soundVolume = 0.5f;
    stats->config.musicVolume = 0;  // not a factor of sounds
    s->Play();
    AudioSource* first = Voices(s)[size_t(manager->soundAudioSourceDatas[0].audioSourceIndex)];
    EXPECT_FLOAT_EQ(first->volume(), 0.2f);
    stats->config.soundVolume = 1;
    Frames(10);
    EXPECT_FLOAT_EQ(first->volume(), 0.2f);
    s->Play();
    AudioSource* second = Voices(s)[size_t(manager->soundAudioSourceDatas[0].audioSourceIndex)];
    EXPECT_NE(second, first);
    EXPECT_FLOAT_EQ(second->volume(), 0.4f);
}

TEST_F(AudioManagerTest, UnregisteredSoundsAreLoggedAndNotPlayed) {
    Sound* known = manager->AddSound("known", NewClip("known", 0.5f));
    Frames(1);
    Sound stray("stray", NewClip("stray", 0.5f));  // never registered: id -1
    Sound stale("stale", NewClip("stale", 0.5f));
    stale.id = 5;  // beyond the list
    Sound impostor("impostor", NewClip("impostor", 0.5f));
    impostor.id = known->id;  // an index that belongs to another sound
    struct Case {
        Sound* sound;
        const char* line;
    } cases[] = {
        {&stray, "Can't find sound: stray, id: -1, list count: 1"},
        {&stale, "Can't find sound: stale, id: 5, list count: 1"},
        {&impostor, "Can't find sound: impostor, id: 0, list count: 1"},
    };
    for (const Case& c : cases) {
        logs.clear();
        for (int i = 0; i < 3; ++i) manager->PlaySound(c.sound);
        EXPECT_EQ(logs, std::vector<std::string>{c.line});  // once, not at every request
        EXPECT_EQ(manager->PlayingVoiceCount(known), 0);
    }
    logs.clear();
    manager->PlaySound(nullptr);  // a missing reference plays nothing, quietly
    EXPECT_TRUE(logs.empty());
    known->Play();
    EXPECT_EQ(manager->PlayingVoiceCount(known), 1);
}

TEST_F(AudioManagerTest, RegistrationKeepsIdsEqualToIndices) {
    Sound* a = manager->AddSound("a", NewClip("a", 0.1f));
    Sound* clipless = manager->AddSound("clipless", nullptr);
    EXPECT_EQ(clipless->id, -1);
    EXPECT_TRUE(Logged("No clip in sound clipless, not registered"));
    Sound* b = manager->AddSound("b", NewClip("b", 0.1f));
    EXPECT_EQ(a->id, 0);
    EXPECT_EQ(b->id, 1);
    EXPECT_TRUE(manager->RegisterSound(a));  // a second registration changes nothing
    EXPECT_EQ(manager->debugSoundInfos.size(), 2u);
    EXPECT_EQ(manager->FindSound("b"), b);
    EXPECT_EQ(manager->FindSound("clipless"), nullptr);
    // Entries put into the list by hand are tidied at start-up: gone ones dropped, ids renumbered.
    auto gone = std::make_unique<Sound>("gone", NewClip("gone", 0.1f));
    Sound kept("kept", NewClip("kept", 0.1f));
    manager->debugSoundInfos.insert(manager->debugSoundInfos.begin(), Ref<Sound>(gone.get()));
    manager->debugSoundInfos.push_back(&kept);
    gone.reset();
    Frames(1);
    ASSERT_EQ(manager->debugSoundInfos.size(), 3u);
    EXPECT_EQ(a->id, 0);
    EXPECT_EQ(b->id, 1);
    EXPECT_EQ(kept.id, 2);
    EXPECT_EQ(manager->soundAudioSourceDatas.size(), 3u);
    kept.Play();
    EXPECT_EQ(manager->PlayingVoiceCount(&kept), 1);
}

TEST_F(AudioManagerTest, AssetsPlayNothingWithoutAManager) {
    manager->AddSound("orphan", NewClip("orphan", 0.5f));
    scene->Destroy(manager->gameObject);
    Frames(1);
    EXPECT_EQ(AudioManager::instance, nullptr);
    Sound loose("loose", NewClip("loose", 0.5f));
    logs.clear();
    loose.Play();
    loose.Play();
    EXPECT_EQ(logs, std::vector<std::string>{"Can't find audio manager: sounds and music are not played"});
    EXPECT_EQ(AudioSystem::PlayingCount(), 0);
}
