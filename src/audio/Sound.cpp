/*
 * Hands the sound to the audio manager when one is reachable.
 */
#include "audio/Sound.h"

#include "audio/AudioManager.h"

void Sound::Play() {
    if (AudioManager* manager = AudioManager::Reach()) manager->PlaySound(this);
}
