/*
 * Hands the track to the audio manager when one is reachable.
 */
#include "audio/Music.h"

#include "audio/AudioManager.h"

void Music::Play() {
    if (AudioManager* manager = AudioManager::Reach()) manager->PlayMusic(this);
}
