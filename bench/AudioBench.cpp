// Start-up cost of the game's audio: every definition in assets/audio rendered to clips, as a whole
// (the way the game loads them, on several threads) and one by one on a single thread; and the
// per-frame cost of the channel clock.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/AudioClip.h"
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

}  // namespace
