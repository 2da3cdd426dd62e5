// The audio manager's per-frame work: one-shot sound requests (started or refused by the voice rules),
// music cross-fades with their per-frame fading, and looping sounds kept up every frame. Each reports
// the heap allocations made after warm-up; playing must allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "audio/AudioManager.h"
#include "data/GameStatsController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace {

constexpr int kSounds = 32;
constexpr int kVoices = 4;

std::unique_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    std::vector<int16_t> pcm(size_t(seconds * 44100));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t((i * 37) % 8000 - 4000);
    return std::make_unique<AudioClip>(name, std::move(pcm));
}

// A scene with the statistics controller, a manager with 32 sounds of 4 voices, two tracks and a
// looping sound, on the silent driver or (SDL's dummy output) the real mixer.
struct AudioRig {
    std::vector<std::unique_ptr<AudioClip>> clips;
    std::unique_ptr<Scene> scene;
    AudioManager* manager = nullptr;
    std::vector<Sound*> sounds;
    Music* tracks[2] = {};
    LoopingSound* hum = nullptr;

    explicit AudioRig(bool device) {
        Log::SetQuiet(true);
        Time::Reset();
        Time::SetHeadless(true);
        AudioSystem::Close();
        AudioSystem::Open(!device);
        scene = std::make_unique<Scene>();
        scene->CreateGameObject("GameStatsController")->AddComponent<GameStatsController>();
        GameObject* root = scene->CreateGameObject("AudioManager");
        manager = root->AddComponent<AudioManager>();
        manager->musicTransformSpeed = 2;
        manager->music1 = scene->CreateGameObject("Music1", root->transform)->AddComponent<AudioSource>();
        manager->music2 = scene->CreateGameObject("Music2", root->transform)->AddComponent<AudioSource>();
        for (int i = 0; i < kSounds; ++i) {
            clips.push_back(Clip("sound" + std::to_string(i), 0.1f + 0.02f * float(i % 10)));
            Sound* s = manager->AddSound(clips.back()->name(), clips.back().get(), kVoices);
            s->canReplayAfterPassXSeconds = 0.05f;
            s->canPlayAfterLastSound = 0.02f * float(i % 3);
            sounds.push_back(s);
        }
        for (int i = 0; i < 2; ++i) {
            clips.push_back(Clip("track" + std::to_string(i), 4));
            tracks[i] = manager->AddMusic(clips.back()->name(), clips.back().get());
            tracks[i]->canLoop = true;
            tracks[i]->startLoopPosition = 0.5f;
            tracks[i]->endLoopPosition = 3.5f;
        }
        clips.push_back(Clip("hum", 1));
        hum = manager->AddLoopingSound("hum", clips.back().get());
        // Warm-up: start-up, every voice used, both players used, the looping player started and stopped.
        for (int f = 0; f < 120; ++f) {
            RequestAll();
            if (f % 30 == 0) manager->PlayMusic(tracks[(f / 30) % 2]);
            hum->CheckPlay(f % 20 < 10);
            Frame();
        }
    }
    ~AudioRig() {
        scene.reset();
        clips.clear();
        AudioSystem::Close();
    }
    void RequestAll() {
        for (Sound* s : sounds) s->Play();
    }
    void Frame() { scene->Frame(Time::headlessFrameTime); }
};

// Every sound asked for once a frame (32 requests, started or refused), the requests alone.
void SoundRequests(benchmark::State& state, bool device) {
    AudioRig rig(device);
    size_t allocs = 0, frames = 0;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        rig.RequestAll();
        allocs += AllocCounter::count() - before;
        state.PauseTiming();
        rig.Frame();
        ++frames;
        state.ResumeTiming();
    }
    state.counters["heap_allocs_per_request"] = double(allocs) / double(frames * kSounds);
    state.counters["voices_playing"] = double(AudioSystem::PlayingCount());
    state.counters["mixer"] = AudioSystem::driver() == AudioSystem::Driver::Device ? 1 : 0;
}
void BM_AudioManager_32SoundRequests_Silent(benchmark::State& state) {
    SoundRequests(state, false);
}
void BM_AudioManager_32SoundRequests_Mixer(benchmark::State& state) {
    SoundRequests(state, true);
}
BENCHMARK(BM_AudioManager_32SoundRequests_Silent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AudioManager_32SoundRequests_Mixer)->Unit(benchmark::kMicrosecond);

// Whole frames of play: sound requests, a track change every half second (cross-fade and loop window
// running), a looping sound switched on and off, and the scene's frame.
void BM_AudioManager_BusyFrame(benchmark::State& state) {
    AudioRig rig(false);
    size_t allocs = 0, frames = 0;
    for (auto _ : state) {
        size_t before = AllocCounter::count();
        rig.RequestAll();
        if (frames % 30 == 0) rig.manager->PlayMusic(rig.tracks[(frames / 30) % 2]);
        rig.hum->CheckPlay(frames % 20 < 10);
        rig.Frame();
        allocs += AllocCounter::count() - before;
        ++frames;
    }
    state.counters["heap_allocs_per_frame"] = double(allocs) / double(frames);
}
BENCHMARK(BM_AudioManager_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
