#include "core/MyBehaviour.h"

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"

// The audio accessors read the static slots the manager and the holder set at their creation.
AudioManager* MyBehaviour::audioManager() {
    return AudioManager::instance;
}

MyAudio* MyBehaviour::myAudio() {
    return MyAudio::instance;
}
