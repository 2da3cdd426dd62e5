/*
 * Holds a sound's 16-bit samples and keeps the clip enrolled with the audio system while it lives.
 * Float input passes through Quantise, FromPcm and the constructor, which registers the clip. Fill
 * and Unload replace the samples only between Unregister and Register, because channels and the
 * device copy may point into the old buffer.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClipDevice.h"
#include "platform/audio/AudioSystem.h"

AudioClip::AudioClip(std::string name, std::vector<int16_t> pcm, int frequency, int loopStartSample)
    : name_(std::move(name)), pcm_(std::move(pcm)), frequency_(frequency > 0 ? frequency : 44100) {
    // Kept on a real sample: with 100 samples, 250 becomes 99; an empty clip gets 0.
    loopStart_ = std::clamp(loopStartSample, 0, std::max(0, int(pcm_.size()) - 1));
    int p = 0;
    for (int16_t s : pcm_) p = std::max(p, std::abs(int(s)));
    peak_ = float(p) / 32767.f;
    AudioSystem::Register(this);
}

AudioClip::~AudioClip() {
    AudioSystem::Unregister(this);
}

std::vector<int16_t> AudioClip::Quantise(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float x = std::clamp(samples[i], -1.f, 1.f) * 32767.f;
        // The cast truncates toward zero, so 0.5 gives 16383.5, then 16384, and -0.5 gives -16384.
        pcm[i] = int16_t(x >= 0 ? x + 0.5f : x - 0.5f);  // round half away from zero
    }
    return pcm;
}

std::unique_ptr<AudioClip> AudioClip::FromFloat(std::string name, const std::vector<float>& samples,
                                                int loopStart, float peak, int frequency) {
    return FromPcm(std::move(name), Quantise(samples), loopStart, peak, frequency);
}

std::unique_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> pcm, int loopStart,
                                              float peak, int frequency) {
    auto clip =
        std::make_unique<AudioClip>(std::move(name), std::move(pcm), frequency, std::max(loopStart, 0));
    // Replaces the peak measured from clamped samples, which can't show how far the input exceeded
    // full scale.
    clip->peak_ = peak;
    clip->loops_ = loopStart >= 0;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds) {
    // At least one sample, since AudioSystem::Play refuses an empty clip.
    int n = std::max(1, int(std::lround(seconds * 44100)));
    auto clip = std::make_unique<AudioClip>(std::move(name), std::vector<int16_t>(size_t(n), 0));
    clip->placeholder_ = true;
    return clip;
}

void AudioClip::Fill(std::vector<int16_t> pcm, int loopStart, float peak) {
    std::unique_ptr<AudioClipDevice> none;
    Fill(std::move(pcm), loopStart, peak, std::move(none), 0);
}

void AudioClip::Fill(std::vector<int16_t> pcm, int loopStart, float peak,
                     std::unique_ptr<AudioClipDevice>&& device, uint32_t deviceSerial) {
    // Leaving and rejoining the audio system stops the channels on the old samples and builds the
    // device copy of the new ones, unless a copy for the open device came with them.
    AudioSystem::Unregister(this);
    pcm_ = std::move(pcm);
    loopStart_ = std::clamp(loopStart, 0, std::max(0, int(pcm_.size()) - 1));
    loops_ = loopStart >= 0;
    peak_ = peak;
    placeholder_ = false;
    // Must precede Register, which converts only when no copy is set. A copy pointing into the
    // samples stays valid because moving the vector keeps its buffer.
    if (device && deviceSerial != 0 && deviceSerial == AudioSystem::DeviceFormat().serial)
        device_ = std::move(device);
    AudioSystem::Register(this);
}

void AudioClip::Unload() {
    AudioSystem::Unregister(this);
    // Swapping with a temporary releases the memory; clear() would keep the capacity.
    std::vector<int16_t>().swap(pcm_);
    loopStart_ = 0;
    AudioSystem::Register(this);
}
