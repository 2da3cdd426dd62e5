/*
 * Drives one mixer channel for a scene component: each call goes to AudioSystem with the same
 * handle, while volume and loop are also kept here so that they carry over to the next start.
 * Enabling may start the clip, and both disabling and destruction stop it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Line("Can't play a disabled audio source: " + name());
        return;
    }
    // The channel clocks only move through a scene's frame hook, so it is set up before anything
    // starts.
    AudioSystem::Attach(*gameObject->scene());
    if (AudioSystem::Play(handle_, *clip, volume_, loop_)) playing_ = clip;
}

void AudioSource::Stop() {
    AudioSystem::Stop(handle_);
}

bool AudioSource::isPlaying() const {
    return AudioSystem::IsPlaying(handle_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioSystem::SetVolume(handle_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    AudioSystem::SetLoop(handle_, loop);
}

float AudioSource::time() const {
    // This check also guards playing_, which stays null until a start succeeds.
    if (!isPlaying()) return 0.f;
    return float(AudioSystem::Position(handle_)) / float(playing_->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!isPlaying()) return;
    AudioSystem::Seek(handle_, int(std::lround(double(seconds) * playing_->frequency())));
}

int AudioSource::timeSamples() const {
    return AudioSystem::Position(handle_);
}

void AudioSource::SetTimeSamples(int samples) {
    AudioSystem::Seek(handle_, samples);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}
