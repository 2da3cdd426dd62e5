#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipDevice.h"

namespace {

struct Channel {
    const AudioClip* clip = nullptr;
    int64_t position = 0;  // samples of the clip
    int64_t overrun = 0;   // samples a finished one-shot has waited for the mixer's end notice
    float volume = 1.f;
    bool loop = false;
    bool busy = false;
    bool device = false;  // played by the mixer (else only the clock runs)
    // Goes up with each Play and survives Free, so a handle from an earlier start stops matching
    // once the channel is reused.
    uint32_t generation = 0;
    Mix_Chunk intro{};  // the rest of the clip after a start offset; points into the clip's data
};

Channel g_channels[AudioSystem::kChannels];
// Written by the mixer's finished callback (audio thread), read on the main thread.
std::atomic<bool> g_finished[AudioSystem::kChannels];
// The chunk to loop once the current one finishes (after an intro or a seek); taken by the callback.
std::atomic<Mix_Chunk*> g_next[AudioSystem::kChannels];

// Every live clip. Never destroyed, so clips that outlive this file's statics at exit can still unregister.
std::vector<AudioClip*>& Clips() {
    static auto* clips = new std::vector<AudioClip*>();
    return *clips;
}
uint32_t g_deviceSerial = 0;  // counts the devices opened; see AudioDeviceFormat
int g_deviceFrequency = 44100;
int g_deviceChannels = 2;
Uint16 g_deviceFormat = AUDIO_S16SYS;
double g_clockSeconds = 0;
int64_t g_clockSamples = 0;
Uint64 g_lastCounter = 0;
// Where FindFree begins its next search.
int g_nextFree = 0;
int g_refusals = 0;  // plays refused for want of a channel since Open (logged: the 1st, 101st ...)
Scene* g_scene = nullptr;
std::weak_ptr<int> g_token;

// A finished one-shot on the device is freed when the mixer says so; this much slack covers the device's
// buffering, after which the channel is freed anyway.
constexpr int64_t kOverrunSamples = AudioSystem::kFrequency / 2;

void SDLCALL OnChannelFinished(int channel) {
    if (channel < 0 || channel >= AudioSystem::kChannels) return;
    // Chaining from here is gapless: the mixer keeps filling the same buffer from the new chunk.
    if (Mix_Chunk* next = g_next[channel].exchange(nullptr))
        if (Mix_PlayChannel(channel, next, -1) >= 0) return;
    // Reached when nothing was queued or the queued chunk could not start. Update sees the flag
    // and frees the channel on the main thread.
    g_finished[channel].store(true);
}

// If channel 3 was started as generation 7 and later reused as generation 8, the first handle
// fails here and reads as stopped.
bool Owns(const AudioHandle& h) {
    return h.channel >= 0 && h.channel < AudioSystem::kChannels && g_channels[h.channel].busy &&
           g_channels[h.channel].generation == h.generation;
}

void HaltDevice(int ch) {
    // The order matters. Halting makes the mixer run the finished callback, which would start a
    // chunk still queued here. That callback also sets the finished flag, so the flag is cleared
    // last; otherwise Update would free a channel that had just been restarted.
    g_next[ch].store(nullptr);
    Mix_HaltChannel(ch);
    g_finished[ch].store(false);
}

void Free(int ch) {
    Channel& c = g_channels[ch];
    // The mixer is halted while the channel still holds its clip, so nothing reads the clip's data
    // after it is let go.
    if (c.device) HaltDevice(ch);
    c.busy = false;
    c.device = false;
    c.clip = nullptr;
    c.position = 0;
    c.overrun = 0;
}

// Searches from the channel after the last one handed out and wraps around: with g_nextFree at 255
// it tries 255, then 0, 1 and so on. Returns -1 after a full turn. The channel isn't claimed until
// Play marks it busy.
int FindFree() {
    for (int k = 0; k < AudioSystem::kChannels; ++k) {
        int ch = (g_nextFree + k) % AudioSystem::kChannels;
        if (!g_channels[ch].busy) {
            g_nextFree = (ch + 1) % AudioSystem::kChannels;
            return ch;
        }
    }
    return -1;
}

// Maps 0..1 to the mixer's whole steps of 0 to 128, rounding to the nearest: 0.3 gives 38.4, so
// 38.
int MixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

const char* AudioSystem::DriverName() {
    switch (driver_) {
        case Driver::Device:
            return "device";
        case Driver::Silent:
            return "silent";
        case Driver::Closed:
            break;
    }
    return "closed";
}

AudioSystem::Driver AudioSystem::Open(bool silent) {
    if (driver_ != Driver::Closed) return driver_;
    g_refusals = 0;
    if (silent) {
        driver_ = Driver::Silent;
        Log::Line("Audio: silent driver (headless run)");
        return driver_;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        driver_ = Driver::Silent;
        Log::Line(std::string("Audio: no audio device (") + SDL_GetError() + "); playing silently");
        return driver_;
    }
    // Every clip is mono and nothing is panned: a mono device plays the clips' own samples, with no copy
    // (the system's mixer sends them to every speaker). A device that wants two channels gets copies.
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 1, 1024) != 0) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        driver_ = Driver::Silent;
        Log::Line("Audio: can't open the audio device (" + why + "); playing silently");
        return driver_;
    }
    Mix_QuerySpec(&g_deviceFrequency, &g_deviceFormat, &g_deviceChannels);
    if (++g_deviceSerial == 0) g_deviceSerial = 1;
    Mix_AllocateChannels(kChannels);
    for (int i = 0; i < kChannels; ++i) {
        g_finished[i].store(false);
        g_next[i].store(nullptr);
    }
    Mix_ChannelFinished(OnChannelFinished);
    driver_ = Driver::Device;
    g_lastCounter = SDL_GetPerformanceCounter();
    for (AudioClip* clip : Clips()) Prepare(*clip);
    const char* name = SDL_GetCurrentAudioDriver();
    Log::Line("Audio: device open (" + std::to_string(g_deviceFrequency) + " Hz, " +
              std::to_string(g_deviceChannels) + (g_deviceChannels == 1 ? " channel, " : " channels, ") +
              (name ? name : "?") + ")");
    return driver_;
}

void AudioSystem::Close() {
    // Channels are freed while the mixer is still open, because Free halts them through it.
    StopAll();
    if (driver_ == Driver::Device) {
        Mix_ChannelFinished(nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The converted copies go only after the mixer has closed, since its chunks point straight
        // into them.
        for (AudioClip* clip : Clips()) ReleaseDevice(*clip);
    }
    driver_ = Driver::Closed;
}

void AudioSystem::Attach(Scene& scene) {
    if (g_scene == &scene && !g_token.expired()) return;
    // The hook owns the token: when the scene goes, so does the token, and the next Attach adds a new hook.
    auto token = std::make_shared<int>(0);
    g_token = token;
    g_scene = &scene;
    scene.frameBeginHooks.push_back([token] {
        if (g_token.lock() == token) AudioSystem::Update(Time::frameSeconds());
    });
}

void AudioSystem::Update(float frameSeconds) {
    double seconds = std::max(0.f, frameSeconds);
    if (driver_ == Driver::Device) {
        // The device plays in real time, hitches included, so its clock follows real time too.
        Uint64 now = SDL_GetPerformanceCounter();
        seconds = double(now - g_lastCounter) / double(SDL_GetPerformanceFrequency());
        g_lastCounter = now;
    }
    g_clockSeconds += seconds;
    if (g_clockSeconds >= 3600.0) {  // keep the double clock precise on long runs
        g_clockSeconds -= 3600.0;
        // An hour is a whole number of samples (158,760,000), so taking it from both counters
        // leaves the next step unchanged.
        g_clockSamples -= int64_t(3600) * kFrequency;
    }
    // Steps come from the running total, so fractions of a sample carry over instead of being lost
    // each frame. At 1/64 s a frame is 689.0625 samples: most steps are 689, and one frame in 16
    // gives 690. The small addend keeps a product that lands just under a whole number from losing
    // a sample.
    const int64_t total = int64_t(std::floor(g_clockSeconds * kFrequency + 1e-6));
    const int64_t step = total - g_clockSamples;
    g_clockSamples = total;

    for (int ch = 0; ch < kChannels; ++ch) {
        Channel& c = g_channels[ch];
        if (!c.busy) continue;
        if (c.device && g_finished[ch].load()) {
            Free(ch);
            continue;
        }
        const int64_t len = c.clip->samples();
        c.position += step;
        if (c.position < len) continue;
        if (c.loop) {
            const int64_t start = c.clip->loopStartSample();
            // Keeps the distance past the end. With length 1000, loop start 200 and position 1050,
            // the result is 200 + 50 % 800 = 250. The max keeps the divisor above zero.
            c.position = start + (c.position - len) % std::max<int64_t>(1, len - start);
        } else if (!c.device) {
            Free(ch);
        } else {
            // The position is put back to the clip's end each time, so every later frame adds just
            // its own step to the overrun.
            c.overrun += c.position - len;
            c.position = len;
            if (c.overrun > kOverrunSamples) Free(ch);
        }
    }
}

bool AudioSystem::Play(AudioHandle& handle, const AudioClip& clip, float volume, bool loop, int startSample) {
    // An empty clip has no sample to start on, and the clamp of the start position below would
    // have an upper bound under its lower one. Whatever the handle was playing still stops.
    if (clip.samples() == 0) {
        Stop(handle);
        return false;
    }
    // A player that still owns a channel restarts on it, so it doesn't take up a second one.
    int ch = Owns(handle) ? handle.channel : FindFree();
    if (ch < 0) {
        if (g_refusals++ % 100 == 0)
            Log::Line("Audio: all " + std::to_string(kChannels) + " channels are busy; \"" + clip.name() +
                      "\" not played");
        handle = {};
        return false;
    }
    Channel& c = g_channels[ch];
    // The mixer may still be reading the old clip or this channel's intro chunk, so it stops
    // before the fields change.
    if (c.device) HaltDevice(ch);
    c.clip = &clip;
    c.loop = loop;
    c.volume = std::clamp(volume, 0.f, 1.f);
    c.position = std::clamp<int64_t>(startSample, 0, clip.samples() - 1);
    c.overrun = 0;
    c.busy = true;
    // Without a converted copy the channel runs on its clock alone and still ends or loops by its
    // position.
    c.device = driver_ == Driver::Device && clip.device_ != nullptr;
    // Raised on a restart too, so other copies of the old handle stop matching.
    ++c.generation;
    handle = {ch, c.generation};
    if (c.device) StartDevice(ch, int(c.position));
    return true;
}

void AudioSystem::StartDevice(int ch, int startSample) {
    Channel& c = g_channels[ch];
    HaltDevice(ch);
    const AudioClipDevice& d = *c.clip->device_;
    Mix_Volume(ch, MixVolume(c.volume));
    int64_t frame = int64_t(startSample) * d.frames / std::max(1, c.clip->samples());
    frame = std::clamp<int64_t>(frame, 0, std::max(0, d.frames - 1));
    int result;
    if (frame == 0 && !(c.loop && d.loopStartFrame > 0)) {
        result = Mix_PlayChannel(ch, const_cast<Mix_Chunk*>(&d.whole), c.loop ? -1 : 0);
    } else {
        // Play the rest of the clip once, then (looping) the callback chains the loop on the same channel.
        c.intro = d.whole;
        c.intro.abuf = const_cast<Uint8*>(d.bytes) + frame * d.frameBytes;
        c.intro.alen = Uint32((d.frames - frame) * d.frameBytes);
        if (c.loop) g_next[ch].store(const_cast<Mix_Chunk*>(d.loopStartFrame > 0 ? &d.body : &d.whole));
        result = Mix_PlayChannel(ch, &c.intro, 0);
    }
    if (result < 0) {
        // Keep the clock running silently rather than losing the player's state.
        g_next[ch].store(nullptr);
        c.device = false;
        Log::Line(std::string("Audio: can't play \"") + c.clip->name() + "\": " + Mix_GetError());
    }
}

void AudioSystem::Stop(AudioHandle& handle) {
    if (Owns(handle)) Free(handle.channel);
    handle = {};
}

bool AudioSystem::IsPlaying(const AudioHandle& handle) {
    return Owns(handle);
}

int AudioSystem::Position(const AudioHandle& handle) {
    if (!Owns(handle)) return 0;
    const Channel& c = g_channels[handle.channel];
    return int(std::clamp<int64_t>(c.position, 0, c.clip->samples()));
}

void AudioSystem::Seek(const AudioHandle& handle, int sample) {
    if (!Owns(handle)) return;
    Channel& c = g_channels[handle.channel];
    c.position = std::clamp<int64_t>(sample, 0, c.clip->samples() - 1);
    c.overrun = 0;
    if (c.device) StartDevice(handle.channel, int(c.position));
}

void AudioSystem::SetVolume(const AudioHandle& handle, float volume) {
    if (!Owns(handle)) return;
    Channel& c = g_channels[handle.channel];
    c.volume = std::clamp(volume, 0.f, 1.f);
    if (c.device) Mix_Volume(handle.channel, MixVolume(c.volume));
}

void AudioSystem::SetLoop(const AudioHandle& handle, bool loop) {
    if (!Owns(handle)) return;
    Channel& c = g_channels[handle.channel];
    if (c.loop == loop) return;
    c.loop = loop;
    // The mixer took its repeat count when the chunk started, so changing it means a restart from
    // the clock's position. A one-shot waiting for its end notice sits at samples(), one past the
    // last sample it could start on, hence the min.
    if (c.device) StartDevice(handle.channel, int(std::min<int64_t>(c.position, c.clip->samples() - 1)));
}

int AudioSystem::PlayingCount() {
    int n = 0;
    for (const Channel& c : g_channels) n += c.busy ? 1 : 0;
    return n;
}

bool AudioSystem::IsPlayingClip(const AudioClip& clip) {
    for (const Channel& c : g_channels)
        if (c.busy && c.clip == &clip) return true;
    return false;
}

void AudioSystem::StopAll() {
    for (int ch = 0; ch < kChannels; ++ch)
        if (g_channels[ch].busy) Free(ch);
}

void AudioSystem::Register(AudioClip* clip) {
    Clips().push_back(clip);
    // With no device open the clip just waits in the list, and Open prepares it.
    if (driver_ == Driver::Device) Prepare(*clip);
}

void AudioSystem::Unregister(AudioClip* clip) {
    // Channels hold a bare pointer to the clip, so silent ones must be freed as well as those on
    // the device.
    for (int ch = 0; ch < kChannels; ++ch)
        if (g_channels[ch].busy && g_channels[ch].clip == clip) Free(ch);
    ReleaseDevice(*clip);
    std::vector<AudioClip*>& clips = Clips();
    auto it = std::find(clips.begin(), clips.end(), clip);
    // The list's order carries no meaning, so the last entry fills the gap instead of shifting the
    // rest.
    if (it != clips.end()) {
        *it = clips.back();
        clips.pop_back();
    }
}

AudioDeviceFormat AudioSystem::DeviceFormat() {
    AudioDeviceFormat f;
    if (driver_ != Driver::Device) return f;
    f.serial = g_deviceSerial;
    f.frequency = g_deviceFrequency;
    f.channels = g_deviceChannels;
    f.format = g_deviceFormat;
    return f;
}

std::unique_ptr<AudioClipDevice> AudioSystem::Convert(const AudioDeviceFormat& f,
                                                      const std::vector<int16_t>& pcm, int frequency,
                                                      int loopStartSample, std::string& error) {
    if (f.serial == 0 || pcm.empty()) return nullptr;
    auto d = std::make_unique<AudioClipDevice>();
    const int n = int(pcm.size());
    const bool s16 = f.format == AUDIO_S16SYS;
    if (s16 && f.frequency == frequency && f.channels == 1) {
        // Played as they are: the chunks point into the clip's samples, which the clip never changes
        // without dropping this first (AudioClip::Fill and Unload leave the audio system).
        d->frameBytes = 2;
        d->bytes = reinterpret_cast<const uint8_t*>(pcm.data());
        d->frames = n;
    } else if (s16 && f.frequency == frequency && f.channels == 2) {
        // The usual case: only the mono samples need copying to each output channel.
        d->frameBytes = 2 * f.channels;
        d->data.resize(size_t(n) * size_t(d->frameBytes));
        int16_t* out = reinterpret_cast<int16_t*>(d->data.data());
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < f.channels; ++k) *out++ = pcm[size_t(i)];
        d->frames = n;
        d->bytes = d->data.data();
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, frequency, f.format, Uint8(f.channels), f.frequency) <
            0) {
            error = SDL_GetError();
            return nullptr;
        }
        cvt.len = n * 2;
        d->data.resize(size_t(cvt.len) * size_t(std::max(1, cvt.len_mult)));
        std::memcpy(d->data.data(), pcm.data(), size_t(cvt.len));
        cvt.buf = d->data.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        d->data.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
        d->frameBytes = (SDL_AUDIO_BITSIZE(f.format) / 8) * f.channels;
        d->frames = int(d->data.size() / size_t(d->frameBytes));
        d->data.resize(size_t(d->frames) * size_t(d->frameBytes));
        d->bytes = d->data.data();
    }
    if (d->frames == 0) return nullptr;
    d->loopStartFrame = int(int64_t(loopStartSample) * d->frames / n);
    Uint8* bytes = const_cast<Uint8*>(d->bytes);  // the mixer only reads them
    d->whole = Mix_Chunk{0, bytes, Uint32(d->frames * d->frameBytes), MIX_MAX_VOLUME};
    d->body = Mix_Chunk{0, bytes + size_t(d->loopStartFrame) * size_t(d->frameBytes),
                        Uint32((d->frames - d->loopStartFrame) * d->frameBytes), MIX_MAX_VOLUME};
    return d;
}

void AudioSystem::Prepare(AudioClip& clip) {
    if (clip.device_ || clip.samples() == 0) return;
    std::string error;
    clip.device_ = Convert(DeviceFormat(), clip.pcm(), clip.frequency(), clip.loopStartSample(), error);
    // The error stays empty when there was simply no device or no data, so only failed conversions
    // are logged.
    if (!error.empty()) Log::Line("Audio: can't convert \"" + clip.name() + "\" for the device: " + error);
}

void AudioSystem::ReleaseDevice(AudioClip& clip) {
    if (!clip.device_) return;
    // The mixer reads this copy directly, so its channels stop before the copy is freed. Silent
    // channels don't use it and keep running.
    for (int ch = 0; ch < kChannels; ++ch)
        if (g_channels[ch].busy && g_channels[ch].clip == &clip && g_channels[ch].device) Free(ch);
    clip.device_.reset();
}
