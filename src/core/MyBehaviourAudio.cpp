#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "core/MyBehaviour.h"

AudioManager* MyBehaviour::audioManager() { return AudioManager::instance; }

MyAudio* MyBehaviour::myAudio() { return MyAudio::instance; }
