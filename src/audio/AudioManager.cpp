/*
 * Plays one-shot sounds from per-sound pools of voices, music through two players that swap roles,
 * and looping sounds through one controller each. An asset's id is its index in its registered
 * list, and the lists of voices and controllers run parallel to those lists, so playing goes from
 * id to entry to player and refuses an asset that isn't the entry found there. Registration before
 * StartUp fills the lists; StartUp then removes unusable entries, renumbers the rest and builds
 * the players, while later registrations build theirs at once. Fades, delayed music starts and
 * loop windows advance in Update, so music depends on it being called every frame.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "audio/LoopingSoundController.h"
#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "toolkit/Helpers.h"

namespace {

// These keep each message to a single log line. Awake clears the manager's flag, so losing a later
// manager is reported again; the settings flag stays set.
bool g_managerReported = false;
bool g_settingsReported = false;

// Used for log lines and for the names of the holder objects, so neither is ever blank.
std::string NameOf(const std::string& name) {
    return name.empty() ? std::string("(unnamed)") : name;
}

// Logs a loop window that could never play (it would jump back on every frame) and answers whether the
// window is usable.
bool CheckWindow(const std::string& name, float start, float end) {
    // An end of 0 means no window was set, which is fine whatever the start is.
    if (end == 0) return true;
    // A window from 2 to 10 passes; 10 to 10, or a negative start, is logged and refused.
    if (start >= 0 && start < end) return true;
    Log::Line("Loop window of " + NameOf(name) + " ignored: start " + std::to_string(start) + ", end " +
              std::to_string(end));
    return false;
}

// Removes entries that are gone or have no clip (their id becomes -1) and numbers the rest.
template <class T>
void Renumber(std::vector<Ref<T>>& list, const char* kind) {
    // The write position of an in-place compaction. It never passes i, so no unread entry is
    // overwritten. The list [A, gone, A, B] becomes [A, B] with ids 0 and 1.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        T* asset = list[i].get();
        if (!asset) continue;
        if (!asset->clip) {
            Log::Line(std::string("No clip in ") + kind + " " + NameOf(asset->name) + ", not registered");
            // With id -1 the play methods find no entry for this asset, even if it held a valid id
            // before.
            asset->id = -1;
            continue;
        }
        // A second entry for the same asset is dropped too.
        bool twice = false;
        for (size_t k = 0; k < kept; ++k) twice |= list[k].get() == asset;
        if (twice) continue;
        asset->id = int(kept);
        list[kept++] = list[i];
    }
    list.resize(kept);
}

// Answers true both for a new entry and for one already in the list. A caller that must tell them
// apart compares the list's size before and after.
template <class T>
bool Register(std::vector<Ref<T>>& list, T* asset, const char* kind) {
    if (!asset) return false;
    for (auto& entry : list)
        if (entry.get() == asset) return true;
    if (!asset->clip) {
        Log::Line(std::string("No clip in ") + kind + " " + NameOf(asset->name) + ", not registered");
        asset->id = -1;
        return false;
    }
    // The id is the index the asset is about to take, so it must be set before the push.
    asset->id = int(list.size());
    list.push_back(asset);
    return true;
}

// The match is exact and the first one wins; entries whose asset is gone are skipped.
template <class T>
T* FindByName(const std::vector<Ref<T>>& list, std::string_view name) {
    for (auto& entry : list)
        if (T* asset = entry.get(); asset && asset->name == name) return asset;
    return nullptr;
}

// One fading step down; the player stops once it is silent.
void FadeOut(AudioSource& player, float step) {
    // At volume 0.05 a step of 0.1 would give -0.05, so the player is set to 0 and stopped.
    const float v = player.volume() - step;
    if (v > 0) {
        player.SetVolume(v);
        return;
    }
    player.SetVolume(0);
    player.Stop();
}

}  // namespace

// Callers must be ready for null, which is the answer whenever no manager is alive.
AudioManager* AudioManager::Reach() {
    if (instance) return instance;
    if (!g_managerReported) Log::Line("Can't find audio manager: sounds and music are not played");
    g_managerReported = true;
    return nullptr;
}

// Without a stats controller the settings come from a default Config. It is static so that the
// returned reference stays valid.
const BaseGameStatsController::Config& AudioManager::Settings() {
    if (BaseGameStatsController* stats = BaseGameStatsController::instance) return stats->config;
    static const BaseGameStatsController::Config defaults;
    if (!g_settingsReported) Log::Line("Can't find game stats controller: audio plays at full volume");
    g_settingsReported = true;
    return defaults;
}

// Jumps back by one window length instead of straight to the start, which keeps the overshoot and
// so the rhythm: with a window of 10 to 30, time 30.02 becomes 10.02. Unusable windows and stopped
// players are left alone.
void AudioManager::ApplyLoopWindow(AudioSource& player, float start, float end) {
    if (end <= 0 || start < 0 || start >= end || !player.isPlaying()) return;
    const float t = player.time();
    if (t < end) return;
    // As t is at least end, the result is already start or later; the max just absorbs rounding.
    player.SetTime(std::max(start, t - (end - start)));
}

void AudioManager::Awake() {
    instance = this;
    g_managerReported = false;
}

// A newer manager may have taken over instance in its own Awake, and that one must be kept.
void AudioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AudioManager::Start() {
    StartUp();
}

// Holder objects go under the manager itself when no parent was assigned.
Transform* AudioManager::ParentOr(Transform* parent) const {
    return parent ? parent : transform;
}

// ---- Registration ----

Sound* AudioManager::AddSound(std::string name, AudioClip* clip, int maxSoundsPlayingAtATime) {
    // The list holds unique_ptrs, so the returned pointer stays valid while the list grows. The
    // manager keeps ownership.
    ownedSounds_.push_back(std::make_unique<Sound>(std::move(name), clip));
    Sound* sound = ownedSounds_.back().get();
    // Must be set before registering, because after start-up RegisterSound makes the voices at
    // once from this number.
    sound->maxSoundsPlayingAtATime = maxSoundsPlayingAtATime;
    RegisterSound(sound);
    // The sound is returned even when registration refused it for lack of a clip; its id is then
    // -1.
    return sound;
}

Music* AudioManager::AddMusic(std::string name, AudioClip* clip) {
    ownedMusic_.push_back(std::make_unique<Music>(std::move(name), clip));
    Music* music = ownedMusic_.back().get();
    RegisterMusic(music);
    return music;
}

LoopingSound* AudioManager::AddLoopingSound(std::string name, AudioClip* clip) {
    ownedLoopingSounds_.push_back(std::make_unique<LoopingSound>(std::move(name), clip));
    LoopingSound* sound = ownedLoopingSounds_.back().get();
    RegisterLoopingSound(sound);
    return sound;
}

bool AudioManager::RegisterSound(Sound* sound) {
    const size_t before = debugSoundInfos.size();
    if (!Register(debugSoundInfos, sound, "sound")) return false;
    // Voices are made here only for a new entry after start-up. Before that StartUp makes them,
    // and registering the same sound twice must not build a second pool.
    if (started_ && debugSoundInfos.size() > before) MakeVoices(debugSoundInfos.size() - 1);
    return true;
}

bool AudioManager::RegisterMusic(Music* music) {
    if (!Register(debugMusicInfos, music, "music")) return false;
    // The answer isn't used: a bad window is logged but the music stays registered, and
    // ApplyLoopWindow ignores such a window during play.
    CheckWindow(music->name, music->startLoopPosition, music->endLoopPosition);
    return true;
}

bool AudioManager::RegisterLoopingSound(LoopingSound* sound) {
    const size_t before = loopingSoundInfos.size();
    if (!Register(loopingSoundInfos, sound, "looping sound")) return false;
    CheckWindow(sound->name, sound->startLoopPosition, sound->endLoopPosition);
    if (started_ && loopingSoundInfos.size() > before) MakeLoopingPlayer(loopingSoundInfos.size() - 1);
    return true;
}

Sound* AudioManager::FindSound(std::string_view name) const {
    return FindByName(debugSoundInfos, name);
}

Music* AudioManager::FindMusic(std::string_view name) const {
    return FindByName(debugMusicInfos, name);
}

LoopingSound* AudioManager::FindLoopingSound(std::string_view name) const {
    return FindByName(loopingSoundInfos, name);
}

// ---- Start-up ----

void AudioManager::StartUp() {
    // Runs once, whether Start or an earlier request to play a sound gets here first.
    if (started_) return;
    started_ = true;
    // Renumbering comes first, because the voices and controllers below are stored under the
    // indices it settles.
    Renumber(debugMusicInfos, "music");
    Renumber(debugSoundInfos, "sound");
    Renumber(loopingSoundInfos, "looping sound");
    soundAudioSourceDatas.clear();
    loopingSoundAudioSourceDatas.clear();
    for (size_t i = 0; i < debugSoundInfos.size(); ++i) MakeVoices(i);
    for (size_t i = 0; i < loopingSoundInfos.size(); ++i) MakeLoopingPlayer(i);
    // Called for its effect: it picks the two music players or logs that they are missing.
    MusicPlayersReady();
}

// The entry at index must be alive, as its name and clip are read unchecked; Renumber and Register
// see to that before the call.
void AudioManager::MakeVoices(size_t index) {
    Sound* sound = debugSoundInfos[index].get();
    SoundAudioSourceData data;
    data.inspector = sound->name;
    int voices = sound->maxSoundsPlayingAtATime;
    // A pool needs at least one voice, since PlaySound can't play from an empty one.
    if (voices < 1) {
        Log::Line("maxSoundsPlayingAtATime < 1 in sound " + NameOf(sound->name) + ", one voice made");
        voices = 1;
    }
    GameObject* holder = gameObject->scene()->CreateGameObject(NameOf(sound->name), ParentOr(soundParent));
    data.audioSources.reserve(size_t(voices));
    for (int k = 0; k < voices; ++k) {
        auto* voice = holder->AddComponent<AudioSource>();
        voice->clip = sound->clip;
        voice->playOnAwake = false;
        data.audioSources.push_back(voice);
    }
    // Grows the list when needed and never shrinks it, so the pools of other sounds stay in place.
    soundAudioSourceDatas.resize(std::max(soundAudioSourceDatas.size(), index + 1));
    soundAudioSourceDatas[index] = std::move(data);
}

void AudioManager::MakeLoopingPlayer(size_t index) {
    LoopingSound* sound = loopingSoundInfos[index].get();
    GameObject* holder =
        gameObject->scene()->CreateGameObject(NameOf(sound->name), ParentOr(loopingSoundParent));
    auto* controller = holder->AddComponent<LoopingSoundController>();
    auto* player = holder->AddComponent<AudioSource>();
    // The controller gets both the player and the asset, and from here on the manager reaches this
    // sound through the controller alone.
    controller->SetAttributes(player, sound);
    loopingSoundAudioSourceDatas.resize(std::max(loopingSoundAudioSourceDatas.size(), index + 1));
    loopingSoundAudioSourceDatas[index] = {sound->name, controller};
}

// ---- One-shot sounds ----

Sound* AudioManager::RegisteredSound(Sound* sound) {
    // A sound played before Start triggers the start-up. The id is read afterwards, because
    // renumbering may change it.
    if (!started_) StartUp();
    const int id = sound->id;
    const int count = int(soundAudioSourceDatas.size());
    if (id >= 0 && id < count && size_t(id) < debugSoundInfos.size()) {
        Sound* registered = debugSoundInfos[size_t(id)].get();
        // An id in range is not enough: the entry must be this very object, or an unregistered
        // sound could play another's voices.
        if (registered == sound && !soundAudioSourceDatas[size_t(id)].audioSources.empty()) return registered;
    }
    // A sound that fails on every frame is logged once in a row. The memory is shared with music
    // and looping sounds, so a failure of another asset in between lets it be logged again.
    if (lastReported_.get() != sound) {
        lastReported_ = Ref<Object>(sound);
        Log::Line("Can't find sound: " + NameOf(sound->name) + ", id: " + std::to_string(id) +
                  ", list count: " + std::to_string(count));
    }
    return nullptr;
}

void AudioManager::PlaySound(Sound* sound) {
    if (!sound) return;
    Sound* registered = RegisteredSound(sound);
    if (!registered) return;
    SoundAudioSourceData& data = soundAudioSourceDatas[size_t(registered->id)];
    const int count = int(data.audioSources.size());
    // Brings an index outside the pool back to a valid one before it is used.
    if (data.audioSourceIndex < 0 || data.audioSourceIndex >= count) data.audioSourceIndex = 0;

    // The voice started last: too recent a start refuses this one.
    AudioSource* last = data.audioSources[size_t(data.audioSourceIndex)].get();
    // With a limit of 0.1 s, a request 0.05 s into the last voice's playback is dropped, not
    // queued.
    if (last && last->isPlaying() && last->time() <= registered->canPlayAfterLastSound) return;

    // The next voice in turn: still playing and not yet past its replay time refuses too.
    const int next = Helpers::NextIndex(data.audioSourceIndex, count);
    AudioSource* voice = data.audioSources[size_t(next)].get();
    if (!voice) return;
    // With a single voice this is the same player as above, so the longer of the two limits
    // decides. Once past its limit, a playing voice is started again.
    if (voice->isPlaying() && voice->time() <= registered->canReplayAfterPassXSeconds) return;

    // The turn moves on only when a voice is really started, so refused requests leave the order
    // as it was.
    data.audioSourceIndex = next;
    const auto& settings = Settings();
    // The volume is fixed at the start: 0.8 with master 0.5 and sound 1 plays at 0.4. Nothing here
    // adjusts a voice that is already playing.
    voice->SetVolume(registered->volume * settings.masterVolume * settings.soundVolume);
    voice->Play();
}

// Answers 0 for null, for an id of -1 and before start-up, when no pools exist yet.
int AudioManager::VoiceCount(const Sound* sound) const {
    if (!sound || sound->id < 0 || size_t(sound->id) >= soundAudioSourceDatas.size()) return 0;
    return int(soundAudioSourceDatas[size_t(sound->id)].audioSources.size());
}

int AudioManager::PlayingVoiceCount(const Sound* sound) const {
    // A count above 0 also proves that the sound is not null and its id is in range, which the
    // indexing below relies on.
    if (VoiceCount(sound) == 0) return 0;
    int n = 0;
    for (auto& voice : soundAudioSourceDatas[size_t(sound->id)].audioSources)
        if (AudioSource* v = voice.get(); v && v->isPlaying()) ++n;
    return n;
}

// ---- Music ----

bool AudioManager::MusicPlayersReady() {
    // The pair is reset only when a player is missing or both are the same. Resetting a good pair
    // would undo the swaps made by PlayMusic.
    if (!current.get() || !other.get() || current.get() == other.get()) {
        current = music1;
        other = music2;
    }
    // Two distinct players are needed, because one fades out while the other plays the new track.
    if (current.get() && other.get() && current.get() != other.get()) return true;
    if (!playersReported_) Log::Line("Can't find music players: music1, music2 in " + gameObject->name);
    playersReported_ = true;
    return false;
}

void AudioManager::PlayMusic(Music* music) {
    if (!music) return;
    const int id = music->id;
    const int count = int(debugMusicInfos.size());
    Music* registered = id >= 0 && id < count ? debugMusicInfos[size_t(id)].get() : nullptr;
    // Also catches an id out of range, since registered is then null.
    if (registered != music) {
        if (lastReported_.get() != music) {
            lastReported_ = Ref<Object>(music);
            Log::Line("Can't find music: " + NameOf(music->name) + ", id: " + std::to_string(id) +
                      ", list count: " + std::to_string(count));
        }
        return;
    }
    if (!MusicPlayersReady()) return;
    // Asks for the following track too, so that it can be prepared ahead of its turn.
    RequestTracks(*registered);
    if (registered != currentMusic.get()) {
        // The player of the old track becomes other, and UpdateMusic fades it out while the new
        // track rises on the player taken over here.
        std::swap(current, other);
        currentMusic = registered;
        AudioSource* player = current.get();
        player->clip = registered->clip;
        player->SetLoop(registered->canLoop);
        player->Play();
        // A track rendered on demand may not be ready yet: then UpdateMusic starts it when it is.
        waitingForClip_ = !player->isPlaying();
        if (waitingForClip_) player->Stop();
    } else if (!current->isPlaying()) {
        // The same track was stopped or had ended, so it starts again on its own player without a
        // swap.
        current->Play();
        waitingForClip_ = !current->isPlaying();
        BaseGameController::DebugText("Run Play");
    }
    // If the requested track is still fading out after StopMusic, setting this flag is all it
    // takes: the volume climbs back and playback is not restarted.
    isMusicPlaying = true;
}

void AudioManager::RequestTracks(const Music& music) const {
    AudioLibrary::Request(music.clip);
    if (const Music* next = music.next.get()) AudioLibrary::Request(next->clip);
}

// Clears the flag and leaves the player running; UpdateMusic then fades it to silence and stops
// it.
void AudioManager::StopMusic() {
    isMusicPlaying = false;
}

// Silences the current player without a fade. A previous track still fading on the other player is
// not touched.
void AudioManager::StopMusicImediatelly() {
    isMusicPlaying = false;
    if (AudioSource* player = current.get()) {
        player->SetVolume(0);
        player->Stop();
    }
}

void AudioManager::Update() {
    // Runs before UpdateMusic, so a clip that becomes ready in this call can start in the same
    // frame.
    AudioLibrary::Update(Time::unscaledDeltaTime());
    UpdateMusic();
}

void AudioManager::UpdateMusic() {
    // Fades run on unscaled step time: they go on while the game is paused.
    const float step = musicTransformSpeed * Time::unscaledDeltaTime();
    // The outgoing track fades whether or not music is meant to be playing.
    if (AudioSource* fading = other.get(); fading && fading->isPlaying()) FadeOut(*fading, step);
    AudioSource* player = current.get();
    if (!player) return;
    Music* music = currentMusic.get();
    if (isMusicPlaying && music) RequestTracks(*music);
    // Stopping cancels a pending start, so a late clip can't begin after StopMusic. It also
    // ensures that music is not null in the next condition.
    if (waitingForClip_ && (!isMusicPlaying || !music)) waitingForClip_ = false;
    // A clip with samples counts as ready; the player must still hold that same clip.
    if (waitingForClip_ && music->clip && music->clip->samples() > 0 && player->clip == music->clip) {
        player->Play();
        waitingForClip_ = false;
    }
    if (isMusicPlaying) {
        if (music) {
            const auto& settings = Settings();
            // Worked out anew each frame, so changed settings reach the music that is playing.
            // Music volume 0.5, master 0.8 and track volume 1 give 0.4.
            const float target = settings.musicVolume * settings.masterVolume * music->volume;
            const float v = player->volume();
            // Raising the volume ramps; lowering it applies at once.
            const float next = v < target ? std::min(v + step, target) : target;
            if (next != v) player->SetVolume(next);
        }
    } else if (player->isPlaying()) {
        FadeOut(*player, step);
    }
    // Stands outside the branches above, so a track that is fading out after StopMusic still loops
    // within its window.
    if (music && music->canLoop) ApplyLoopWindow(*player, music->startLoopPosition, music->endLoopPosition);
}

// ---- Looping sounds ----

LoopingSoundController* AudioManager::LoopingControllerOf(const LoopingSound* sound, bool report) {
    if (!sound) return nullptr;
    // As with one-shot sounds, start-up must run before the id is read.
    if (!started_) StartUp();
    const int id = sound->id;
    const int count = int(loopingSoundAudioSourceDatas.size());
    if (id >= 0 && id < count && size_t(id) < loopingSoundInfos.size() &&
        loopingSoundInfos[size_t(id)].get() == sound)
        if (auto* c = loopingSoundAudioSourceDatas[size_t(id)].loopingSoundController.get()) return c;
    // Callers that pass false for report get null without a log line.
    if (report && lastReported_.get() != sound) {
        lastReported_ = Ref<Object>(const_cast<LoopingSound*>(sound));
        Log::Line("Can't find looping sound: " + NameOf(sound->name) + ", id: " + std::to_string(id) +
                  ", list count: " + std::to_string(count));
    }
    return nullptr;
}

// Being const, this neither triggers start-up nor logs; before start-up, or for an unregistered
// sound, it answers false.
bool AudioManager::IsLoopingSoundPlaying(const LoopingSound* sound) const {
    if (!sound || sound->id < 0 || size_t(sound->id) >= loopingSoundAudioSourceDatas.size() ||
        size_t(sound->id) >= loopingSoundInfos.size() || loopingSoundInfos[size_t(sound->id)].get() != sound)
        return false;
    auto* c = loopingSoundAudioSourceDatas[size_t(sound->id)].loopingSoundController.get();
    return c && c->IsPlaying();
}

// An unknown sound is logged and otherwise ignored.
void AudioManager::PlayLoopingSound(LoopingSound* sound) {
    if (LoopingSoundController* c = LoopingControllerOf(sound, true)) c->PlaySound();
}

void AudioManager::StopLoopingSound(LoopingSound* sound) {
    if (LoopingSoundController* c = LoopingControllerOf(sound, true)) c->StopSound();
}
