#pragma once

#include "platform/Component.h"
#include "platform/audio/AudioSystem.h"

class AudioClip;

// A player on a scene object: plays `clip` on a mixer channel at `volume()` (0..1), once or looping.
// The channel is taken on Play() and given back on Stop(), at a one-shot's end, when the component or
// its object is disabled, and on destruction. Playback runs on unscaled time: pausing the game (time
// scale 0) does not pause sound.
class AudioSource : public Component {
public:
    // Not owned; must outlive the playback (the clip library keeps its clips for the whole run). A new
    // clip takes effect at the next Play().
    AudioClip* clip = nullptr;
    // Plays each time the component becomes active and enabled.
    bool playOnAwake = false;

    // Starts the clip from the beginning (restarting it when already playing). Does nothing without a
    // clip; logs and does nothing when the component or its object is inactive.
    void Play();
    void Stop();
    bool isPlaying() const;

    float volume() const { return volume_; }
    // Clamped to 0..1; applies at once to a playing clip.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Applies at once to a playing clip, which continues from where it is.
    void SetLoop(bool loop);

    // Playback position in seconds into the clip; 0 when not playing.
    float time() const;
    // Moves a playing clip to `seconds` (clamped into the clip). Ignored when not playing: Play() always
    // starts from the beginning.
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioHandle handle_;
    const AudioClip* playing_ = nullptr;  // the clip the channel was started with
    float volume_ = 1.f;
    bool loop_ = false;
};
