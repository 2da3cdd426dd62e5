#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/LoopingSound.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "core/MyBehaviour.h"
#include "data/BaseGameStatsController.h"
#include "platform/Object.h"

class AudioClip;
class AudioSource;
class LoopingSoundController;

// The voices of one registered sound, in the manager's order; `audioSourceIndex` is the voice started
// last.
struct SoundAudioSourceData {
    std::string inspector;  // the sound's name
    int audioSourceIndex = 0;
    std::vector<Ref<AudioSource>> audioSources;
};

// The player of one registered looping sound.
struct LoopingSoundAudioSourceData {
    std::string inspector;  // the looping sound's name
    Ref<LoopingSoundController> loopingSoundController;
};

// All sound goes through here. The manager keeps the registered assets and the players made for them:
// a fixed set of voices per one-shot sound (so an effect overlaps itself a bounded number of times and
// is not restarted faster than its rules allow), one player per looping sound, and two music players
// that cross-fade on a track change. Volumes are the assets' own times the stored settings (master,
// music, sound), read at the moment of use. Every player is made at start-up or at registration:
// playing allocates nothing.
class AudioManager : public MyBehaviour {
public:
    // The one manager, set at creation.
    static inline AudioManager* instance = nullptr;

    float musicTransformSpeed = 1;            // music volume units per second of fading
    Transform* soundParent = nullptr;         // parent of the voices' objects (none: the manager's own)
    Transform* loopingSoundParent = nullptr;  // parent of the looping players (none: the manager's own)
    // The two music players (scene data). A track starts at whatever volume its player has: give both
    // volume 0, so the first track fades in like every later one.
    Ref<AudioSource> music1, music2;
    // The music player in use and the one fading out; before the first track, music1 and music2.
    Ref<AudioSource> current, other;
    Ref<Music> currentMusic;      // the track on `current`; none until the first one
    bool isMusicPlaying = false;  // music wanted (fading in or at its volume) or fading out

    // The registered assets; each entry's `id` is its index.
    std::vector<Ref<Music>> debugMusicInfos;
    std::vector<Ref<Sound>> debugSoundInfos;
    std::vector<SoundAudioSourceData> soundAudioSourceDatas;  // per registered sound, same order
    std::vector<Ref<LoopingSound>> loopingSoundInfos;
    std::vector<LoopingSoundAudioSourceData> loopingSoundAudioSourceDatas;

    // The manager for the assets' Play(): the instance, or none after one log line (until a manager
    // is created again).
    static AudioManager* Reach();
    // The stored settings whose volumes apply; their defaults (all 1) when there is no statistics
    // controller, after one log line.
    static const BaseGameStatsController::Config& Settings();

    // Creates an asset owned by the manager (for as long as it lives) and registers it. `clip` is not
    // owned. Without a clip the asset is made but stays unregistered (id -1), after a log line. A
    // sound's voices are made at start-up (at once when added later), so its number of voices is
    // given here.
    Sound* AddSound(std::string name, AudioClip* clip, int maxSoundsPlayingAtATime = 1);
    Music* AddMusic(std::string name, AudioClip* clip);
    LoopingSound* AddLoopingSound(std::string name, AudioClip* clip);
    // Registers an asset owned elsewhere: it gets the next index as `id`, and its players at once when
    // the manager has started. An asset without a clip is refused (id -1, a log line); registering one
    // twice changes nothing. Answers whether the asset is registered.
    bool RegisterSound(Sound* sound);
    bool RegisterMusic(Music* music);
    bool RegisterLoopingSound(LoopingSound* sound);
    // The registered asset with that name, or none.
    Sound* FindSound(std::string_view name) const;
    Music* FindMusic(std::string_view name) const;
    LoopingSound* FindLoopingSound(std::string_view name) const;

    // Starts a voice of `sound` unless its rules refuse (the last voice started too recently, or the
    // next voice still playing and not yet past its replay time). An unregistered sound is logged and
    // not played; none plays nothing.
    void PlaySound(Sound* sound);
    // A new track cross-fades in on the other player; the current track, stopped, starts again; in
    // both cases the music is wanted. An unregistered track is logged and changes nothing.
    void PlayMusic(Music* music);
    // The music fades out.
    void StopMusic();
    // The music stops at once (the player fading out a previous track goes on fading).
    void StopMusicImediatelly();
    bool IsLoopingSoundPlaying(const LoopingSound* sound) const;
    void PlayLoopingSound(LoopingSound* sound);
    void StopLoopingSound(LoopingSound* sound);

    // Loop window of a player: once its position has reached `end` (seconds), it moves back by the
    // window's length, landing on `start` plus whatever the frame overshot, so the beat stays even.
    // Nothing happens without a window (`end` 0) or when the player is not playing.
    static void ApplyLoopWindow(AudioSource& player, float start, float end);

    // Number of voices made for a registered sound (0 for anything else).
    int VoiceCount(const Sound* sound) const;
    // Voices of a registered sound that are playing now.
    int PlayingVoiceCount(const Sound* sound) const;

    // The slot is taken as soon as the manager is made: the tank and the skills are built with the scene,
    // before anything in it wakes, and look their sounds up here.
    AudioManager() { instance = this; }
    ~AudioManager() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<Sound>> ownedSounds_;
    std::vector<std::unique_ptr<Music>> ownedMusic_;
    std::vector<std::unique_ptr<LoopingSound>> ownedLoopingSounds_;
    bool started_ = false;
    // The last refusal logged, so a sound asked for every frame reports its fault once, not each time.
    Ref<Object> lastReported_;
    bool playersReported_ = false;
    // The current track was asked to play before its samples were ready: it starts once they are.
    bool waitingForClip_ = false;

    // Start-up: ids from the lists (dropping empty or clipless entries), then the voices and looping
    // players. Runs once, on the first frame or at the first play before it.
    void StartUp();
    void MakeVoices(size_t index);
    void MakeLoopingPlayer(size_t index);
    // The registered entry a call refers to, or none after a log line naming it.
    Sound* RegisteredSound(Sound* sound);
    LoopingSoundController* LoopingControllerOf(const LoopingSound* sound, bool report);
    bool MusicPlayersReady();
    void UpdateMusic();
    // Keeps the wanted track and the one after it ready in the clip library.
    void RequestTracks(const Music& music) const;
    Transform* ParentOr(Transform* parent) const;
};
