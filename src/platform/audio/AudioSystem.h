#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
class Scene;
struct AudioClipDevice;

// What the open device plays, as a plain value that any thread may use. `serial` changes each time a
// device opens; 0 while none is open.
struct AudioDeviceFormat {
    uint32_t serial = 0;
    int frequency = 44100;
    int channels = 2;
    uint16_t format = 0;
};

// A claim on one mixer channel, handed out by AudioSystem::Play. It reads as stopped once the channel
// has ended or been given to another player.
struct AudioHandle {
    int channel = -1;
    uint32_t generation = 0;
};

// The audio output: SDL_mixer channels on the device, or a silent driver that keeps the same clocks when
// there is no device (or in headless runs). Every clip, music included, plays as a chunk on a channel.
//
// Each busy channel keeps a playback position in samples. It advances once per frame (Update): by the
// frame's unscaled time on the silent driver, by the real time since the last update on the device. At
// the end a one-shot channel is freed (on the device: when the mixer reports it finished) and a looping
// one wraps to its clip's loop start. Main thread only; the mixer's finished callback only touches atomics
// and chains the looping part of a clip after an intro or a seek.
class AudioSystem {
public:
    enum class Driver { Closed, Device, Silent };
    static constexpr int kChannels = 256;
    static constexpr int kFrequency = 44100;

    // Opens the device (stereo, 16-bit, 44.1 kHz) unless `silent`; when it can't be opened, falls back to
    // the silent driver. Either way one log line says which driver runs. Calling it again changes nothing.
    static Driver Open(bool silent);
    // Stops everything and closes the device. Clips stay valid; while closed, playback behaves as silent.
    static void Close();
    static Driver driver() { return driver_; }
    static const char* DriverName();

    // Makes `scene` call Update at the start of each of its frames (done by AudioSource on play; calling it
    // again for the same scene changes nothing).
    static void Attach(Scene& scene);
    // Advances every busy channel; `frameSeconds` is the frame's unscaled time.
    static void Update(float frameSeconds);

    // Starts `clip` from `startSample` (0: the beginning) on `handle`'s channel when it still owns one,
    // else on a free channel. Volume 0..1. Returns false (handle cleared) when every channel is busy.
    static bool Play(AudioHandle& handle, const AudioClip& clip, float volume, bool loop,
                     int startSample = 0);
    static void Stop(AudioHandle& handle);
    static bool IsPlaying(const AudioHandle& handle);
    // Position in samples of the clip; 0 when not playing.
    static int Position(const AudioHandle& handle);
    // Moves a playing channel to `sample` (clamped into the clip).
    static void Seek(const AudioHandle& handle, int sample);
    static void SetVolume(const AudioHandle& handle, float volume);
    // Switching looping on or off while playing continues from the current position.
    static void SetLoop(const AudioHandle& handle, bool loop);
    static AudioDeviceFormat DeviceFormat();
    // Samples converted for a device of format `f` (any thread: a track rendered in the background
    // arrives ready to play, see AudioClip::Fill). For a mono 16-bit device at `frequency` the answer
    // points into `pcm` itself: it is valid while those samples are (moving the vector keeps them). Null
    // with `error` set when they can't be converted, or without a device (serial 0).
    static std::unique_ptr<AudioClipDevice> Convert(const AudioDeviceFormat& f,
                                                    const std::vector<int16_t>& pcm, int frequency,
                                                    int loopStartSample, std::string& error);
    static int PlayingCount();
    // True while some channel plays `clip`.
    static bool IsPlayingClip(const AudioClip& clip);
    static void StopAll();

private:
    friend class AudioClip;
    static void Register(AudioClip* clip);
    static void Unregister(AudioClip* clip);
    static void Prepare(AudioClip& clip);
    static void ReleaseDevice(AudioClip& clip);
    static void StartDevice(int channel, int startSample);

    static inline Driver driver_ = Driver::Closed;
};
