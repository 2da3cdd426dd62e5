// Start-up cost of the game's audio: every definition in assets/audio rendered to clips, as a whole
// (the way the game loads them: effects on several threads, tracks only checked) and one by one; the
// per-frame cost of the channel clock; and what a track arriving from the background costs a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipDevice.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSystem.h"

namespace {

struct Definition {
    std::string name, text;
};

std::vector<Definition> ReadDefinitions(const char* kind) {
    std::vector<Definition> out;
    std::error_code ec;
    for (auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(Assets::PathOf("audio")) / kind, ec)) {
        Definition d;
        d.name = e.path().stem().string();
        if (e.path().extension() == ".json" && Storage::ReadFile(e.path().string(), d.text)) out.push_back(d);
    }
    return out;
}

void BM_Audio_LoadAll(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        AudioLibrary::Clear();
        benchmark::DoNotOptimize(AudioLibrary::LoadAll());
    }
    AudioLibrary::Clear();
}
BENCHMARK(BM_Audio_LoadAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every sound effect on one thread; then each music track on its own (its notes render on several
// threads, so wall time is what counts).
void BM_Audio_RenderAllEffects(benchmark::State& state) {
    const std::vector<Definition> defs = ReadDefinitions("sfx");
    std::string error;
    for (auto _ : state)
        for (const Definition& d : defs) benchmark::DoNotOptimize(AudioLibrary::Build(d.name, d.text, error));
    state.counters["clips"] = double(defs.size());
}
BENCHMARK(BM_Audio_RenderAllEffects)->Unit(benchmark::kMillisecond);

void BM_Audio_RenderMusic(benchmark::State& state, std::string name) {
    std::string text, error;
    Storage::ReadFile(Assets::PathOf("audio/music/" + name + ".json"), text);
    double seconds = 0;
    for (auto _ : state) {
        auto clip = AudioLibrary::Build(name, text, error);
        seconds = clip ? clip->length() : 0;
        benchmark::DoNotOptimize(clip);
    }
    state.counters["clip_s"] = seconds;
}
BENCHMARK_CAPTURE(BM_Audio_RenderMusic, menu, std::string("menu"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Audio_RenderMusic, inGame, std::string("inGame"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Audio_RenderMusic, boss, std::string("boss"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Audio_RenderMusic, win, std::string("win"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Audio_RenderMusic, lose, std::string("lose"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A frame's clock update with `range(0)` channels playing under the silent driver.
void BM_Audio_SilentUpdate(benchmark::State& state) {
    Log::SetQuiet(true);
    AudioSystem::Open(true);
    AudioClip clip("c", std::vector<int16_t>(44100, 1));
    std::vector<AudioHandle> handles(size_t(state.range(0)));
    for (AudioHandle& h : handles) AudioSystem::Play(h, clip, 1.f, true);
    for (auto _ : state) AudioSystem::Update(1.f / 60.f);
    AudioSystem::Close();
}
BENCHMARK(BM_Audio_SilentUpdate)->Arg(8)->Arg(64)->Arg(256);

// The main thread's part when a track rendered in the background arrives: its 40 s of samples go into
// the clip. With range(0) = 1 the device's copy comes with them (as the background renderer makes it);
// with 0 the clip builds it on this thread. SDL's dummy audio device stands in for a real one, unless
// SDL_AUDIODRIVER says otherwise. This is the frame's extra cost at that moment.
void BM_Audio_TrackArrives(benchmark::State& state) {
    Log::SetQuiet(true);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioSystem::Open(false);
    const bool converted = state.range(0) != 0;
    AudioClip clip("track", {});
    std::vector<int16_t> samples(size_t(40 * AudioSystem::kFrequency), 100);
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int16_t> pcm = samples;
        const AudioDeviceFormat format = AudioSystem::DeviceFormat();
        auto device =
            converted ? AudioSystem::Convert(format, pcm, AudioSystem::kFrequency, 0, error) : nullptr;
        state.ResumeTiming();
        clip.Fill(std::move(pcm), 0, 0.5f, std::move(device), format.serial);
    }
    state.counters["device"] = AudioSystem::driver() == AudioSystem::Driver::Device ? 1 : 0;
    clip.Unload();
    AudioSystem::Close();
}
// A fixed count: each iteration also prepares 40 s of samples outside the timing.
BENCHMARK(BM_Audio_TrackArrives)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);

// The library's frame update with the game's three tracks loaded and nothing arriving.
void BM_Audio_LibraryUpdate(benchmark::State& state) {
    Log::SetQuiet(true);
    AudioLibrary::Clear();
    AudioLibrary::LoadAll();
    for (auto _ : state) AudioLibrary::Update(1.f / 60.f);
    AudioLibrary::Clear();
}
BENCHMARK(BM_Audio_LibraryUpdate);

}  // namespace
