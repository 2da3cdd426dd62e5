/*
 * Forwards play, stop and state queries to the audio manager, with this object as the key. With no
 * manager reachable, play and stop do nothing and the sound counts as not playing.
 */
#include "audio/LoopingSound.h"

#include "audio/AudioManager.h"

void LoopingSound::Play() {
    if (AudioManager* manager = AudioManager::Reach()) manager->PlayLoopingSound(this);
}

void LoopingSound::Stop() {
    if (AudioManager* manager = AudioManager::Reach()) manager->StopLoopingSound(this);
}

bool LoopingSound::IsPlaying() const {
    AudioManager* manager = AudioManager::Reach();
    return manager && manager->IsLoopingSoundPlaying(this);
}

void LoopingSound::CheckPlay(bool playCondition) {
    const bool playing = IsPlaying();
    if (playCondition && !playing)
        Play();
    else if (!playCondition && playing)
        Stop();
}
