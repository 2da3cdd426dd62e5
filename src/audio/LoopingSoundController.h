#pragma once

#include "audio/LoopingSound.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class AudioSource;

// Plays one looping sound on its own player. The audio manager makes one per registered looping sound
// (its object inactive while idle); one placed in a scene by hand with `autoStart` plays its sound,
// looped, from its first frame. While playing, the volume follows the settings at once and the loop
// window of the sound applies.
class LoopingSoundController : public MyBehaviour {
public:
    bool autoStart = false;
    Ref<AudioSource> audioSource;
    Ref<LoopingSound> loopingSoundAsset;

    // Gives `player` the sound's clip, looping the whole clip, not playing on activation; then the
    // controller's object is deactivated until PlaySound().
    void SetAttributes(AudioSource* player, LoopingSound* sound);
    // Activates the object and plays the clip from its start.
    void PlaySound();
    // Stops and deactivates the object.
    void StopSound();
    bool IsPlaying() const;

    void Start() override;
    void Update() override;

private:
    // The sound's volume times the master and sound settings.
    float Volume() const;
};
