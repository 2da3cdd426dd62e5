#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AudioClipDevice;

// A sound in memory: mono 16-bit PCM at `frequency()` Hz (44.1 kHz for everything the synthesiser
// makes). A looping player returns to `loopStartSample` at the end (0: the whole clip loops).
//
// Clips are neither copied nor moved: players keep pointers to them. While the audio device is open,
// each clip also holds a copy in the device's format; destroying a clip stops every channel playing it.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> pcm, int frequency = 44100, int loopStartSample = 0);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Converts float samples (full scale at +-1; louder values are clamped) and keeps their peak. A
    // `loopStart` of 0 or more marks the clip as made to loop from there; -1 is a one-shot.
    static std::unique_ptr<AudioClip> FromFloat(std::string name, const std::vector<float>& samples,
                                                int loopStart, float peak, int frequency = 44100);
    // The same from samples quantised already (Quantise), with the float samples' `peak`.
    static std::unique_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> pcm, int loopStart,
                                              float peak, int frequency = 44100);
    // `seconds` of silence (the stand-in for a missing or broken definition).
    static std::unique_ptr<AudioClip> Silence(std::string name, float seconds = 1.f);
    // Float samples (full scale at +-1) as 16-bit PCM, louder values clamped. Safe on any thread.
    static std::vector<int16_t> Quantise(const std::vector<float>& samples);

    // Gives the clip new samples, with FromFloat's `loopStart` and `peak`. Whatever plays the clip stops.
    // `device`, when given, is the samples already converted for the device (AudioSystem::Convert) with
    // the format serial it was made for; it is used if that device is still the open one. Main thread.
    void Fill(std::vector<int16_t> pcm, int loopStart, float peak);
    void Fill(std::vector<int16_t> pcm, int loopStart, float peak, std::unique_ptr<AudioClipDevice>&& device,
              uint32_t deviceSerial);
    // Drops the samples (and the device copy): the clip plays nothing until it is filled again. Whatever
    // plays it stops. Main thread.
    void Unload();

    const std::string& name() const { return name_; }
    // Number of sample frames.
    int samples() const { return int(pcm_.size()); }
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    // Length in seconds.
    float length() const { return float(pcm_.size()) / float(frequency_); }
    int loopStartSample() const { return loopStart_; }
    // True when the clip was made to loop (its end runs seamlessly into its loop start).
    bool loops() const { return loops_; }
    float loopStart() const { return float(loopStart_) / float(frequency_); }
    const std::vector<int16_t>& pcm() const { return pcm_; }
    // Largest absolute value before conversion (1 = full scale); above 1 the clip was clamped.
    float peak() const { return peak_; }
    // True for the silence that stands in for a missing or broken definition.
    bool isPlaceholder() const { return placeholder_; }

private:
    friend class AudioSystem;
    std::string name_;
    std::vector<int16_t> pcm_;
    int frequency_;
    int loopStart_;
    float peak_ = 0.f;
    bool placeholder_ = false;
    bool loops_ = false;
    std::unique_ptr<AudioClipDevice> device_;
};
