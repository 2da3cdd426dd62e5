#pragma once

#include <string>

#include "platform/Object.h"

class AudioClip;

// A sound that plays on and on until stopped (a laser's hum). Each registered looping sound has one
// player of its own; with `endLoopPosition` above `startLoopPosition` (seconds into the clip) the player
// jumps back to the window's start, otherwise it loops the whole clip. `id` is the sound's index in the
// manager's looping-sound list (-1 while unregistered).
class LoopingSound : public Object {
public:
    std::string name;
    int id = -1;
    AudioClip* clip = nullptr;  // not owned
    float volume = 1;
    float startLoopPosition = 0;
    float endLoopPosition = 0;  // 0: no window

    LoopingSound() = default;
    LoopingSound(std::string name, AudioClip* clip) : name(std::move(name)), clip(clip) {}

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays while `playCondition` holds and stops when it no longer does; changes nothing otherwise,
    // so calling it every frame keeps a running loop going.
    void CheckPlay(bool playCondition);
};
