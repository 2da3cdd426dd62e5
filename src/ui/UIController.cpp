#include "ui/UIController.h"

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"

void UIController::PlayMenuMusic() {
    if (AudioManager* audio = audioManager(); audio && myAudio()) audio->PlayMusic(myAudio()->menu.get());
}

void UIController::PlayInGameMusic() {
    if (AudioManager* audio = audioManager(); audio && myAudio()) audio->PlayMusic(myAudio()->inGame.get());
}
