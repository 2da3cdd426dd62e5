#pragma once

#include <string>

#include "platform/Object.h"

class AudioClip;

// A one-shot sound asset: a clip, its own volume and the rules for its voices. Components hold a
// Ref<Sound> and call Play(); the audio manager owns the voices. Registered with the manager, `id` is
// the sound's index in its list (-1 while unregistered).
class Sound : public Object {
public:
    std::string name;  // for log lines and the voices' scene object
    int id = -1;
    AudioClip* clip = nullptr;        // not owned (the clip library keeps clips for the whole run)
    float volume = 1;                 // the sound's own factor, times the master and sound settings
    int maxSoundsPlayingAtATime = 1;  // voices made for this sound
    // A voice still playing may be restarted only after it has played longer than this (seconds).
    float canReplayAfterPassXSeconds = 0.1f;
    // A new start is refused while the most recently started voice has played no longer than this.
    float canPlayAfterLastSound = 0;

    Sound() = default;
    Sound(std::string name, AudioClip* clip) : name(std::move(name)), clip(clip) {}

    // Plays through the audio manager (nothing without one, after a log line).
    void Play();
};
