#pragma once

#include <string>

#include "platform/Object.h"

class AudioClip;

// A music track asset. With `canLoop` the track's player loops the clip (from the clip's own loop
// start); a window with `endLoopPosition` above `startLoopPosition` (seconds into the clip) makes it
// jump back to the window's start each time it reaches the end instead. `id` is the track's index in
// the manager's music list (-1 while unregistered).
class Music : public Object {
public:
    std::string name;
    int id = -1;
    AudioClip* clip = nullptr;  // not owned
    float volume = 1;
    bool canLoop = false;
    float startLoopPosition = 0;
    float endLoopPosition = 0;  // 0: no window
    // The track that usually follows this one: while this one is wanted, that one is made ready too,
    // so it can start without waiting for its samples. Optional.
    Ref<Music> next;

    Music() = default;
    Music(std::string name, AudioClip* clip) : name(std::move(name)), clip(clip) {}

    // Cross-fades to this track (or restarts it when it is the current one and has stopped).
    void Play();
};
