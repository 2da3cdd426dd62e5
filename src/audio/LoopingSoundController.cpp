/*
 * Drives one audio source for one looping sound. SetAttributes, or Start when autoStart is set,
 * binds clip and looping; PlaySound and StopSound switch the object on and off around playback,
 * and Update keeps volume and loop window current while the player runs.
 */
#include "audio/LoopingSoundController.h"

#include "audio/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

// A sound at 0.5 with master 0.8 and sound setting 0.5 gives 0.2; with no sound linked the result
// is 0.
float LoopingSoundController::Volume() const {
    const LoopingSound* sound = loopingSoundAsset.get();
    if (!sound) return 0;
    const auto& settings = AudioManager::Settings();
    return sound->volume * settings.masterVolume * settings.soundVolume;
}

void LoopingSoundController::SetAttributes(AudioSource* player, LoopingSound* sound) {
    audioSource = player;
    loopingSoundAsset = sound;
    if (player) {
        player->clip = sound ? sound->clip : nullptr;
        player->playOnAwake = false;
        player->SetLoop(true);
    }
    gameObject->SetActive(false);
}

void LoopingSoundController::PlaySound() {
    AudioSource* player = audioSource.get();
    if (!player || !loopingSoundAsset.get()) {
        Log::Line("Can't find audioSource or loopingSoundAsset in " + gameObject->name);
        return;
    }
    // SetAttributes and StopSound leave the object inactive, so it is switched on before the
    // player starts.
    gameObject->SetActive(true);
    player->SetVolume(Volume());
    player->Play();
}

void LoopingSoundController::StopSound() {
    if (AudioSource* player = audioSource.get()) player->Stop();
    gameObject->SetActive(false);
}

bool LoopingSoundController::IsPlaying() const {
    AudioSource* player = audioSource.get();
    return player && player->isPlaying();
}

void LoopingSoundController::Start() {
    if (!autoStart) return;
    AudioSource* player = audioSource.get();
    LoopingSound* sound = loopingSoundAsset.get();
    if (!player || !sound) {
        Log::Line("Can't find audioSource or loopingSoundAsset in " + gameObject->name);
        return;
    }
    // Clip and looping are set here too, so this path does not depend on an earlier SetAttributes
    // call.
    player->clip = sound->clip;
    player->SetLoop(true);
    player->SetVolume(Volume());
    player->Play();
}

void LoopingSoundController::Update() {
    AudioSource* player = audioSource.get();
    LoopingSound* sound = loopingSoundAsset.get();
    if (!player || !sound || !player->isPlaying()) return;
    const float volume = Volume();
    // Written only on a difference, so an unchanged volume costs no call.
    if (volume != player->volume()) player->SetVolume(volume);
    AudioManager::ApplyLoopWindow(*player, sound->startLoopPosition, sound->endLoopPosition);
}
