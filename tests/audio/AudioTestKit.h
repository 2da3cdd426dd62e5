#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/LoopingSoundController.h"
#include "data/GameStatsController.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace audiotest {

// A clip of `seconds` of a quiet ramp (content does not matter: the silent driver only keeps clocks).
inline std::unique_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    std::vector<int16_t> pcm(size_t(seconds * 44100 + 0.5f));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(i % 2000);
    return std::make_unique<AudioClip>(name, std::move(pcm));
}

// A headless scene on the silent driver (frames of exactly 1/60 s = 735 samples) with a statistics
// controller for the volumes and an audio manager with its two music players and voice parents.
class AudioManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AudioSystem::Open(true);
        stats = scene->CreateGameObject("GameStatsController")->AddComponent<GameStatsController>();
        GameObject* root = scene->CreateGameObject("AudioManager");
        manager = root->AddComponent<AudioManager>();
        manager->musicTransformSpeed = 1;
        manager->music1 = scene->CreateGameObject("Music1", root->transform)->AddComponent<AudioSource>();
        manager->music2 = scene->CreateGameObject("Music2", root->transform)->AddComponent<AudioSource>();
        manager->soundParent = scene->CreateGameObject("Sounds", root->transform)->transform;
        manager->loopingSoundParent = scene->CreateGameObject("LoopingSounds", root->transform)->transform;
        logs.clear();
    }
    void TearDown() override {
        scene.reset();
        clips.clear();
        AudioSystem::Close();
        SceneTest::TearDown();
    }
    AudioClip* NewClip(const std::string& name, float seconds) {
        clips.push_back(Clip(name, seconds));
        return clips.back().get();
    }
    // Voices of a registered sound.
    std::vector<AudioSource*> Voices(const Sound* s) {
        std::vector<AudioSource*> out;
        for (auto& v : manager->soundAudioSourceDatas.at(size_t(s->id)).audioSources) out.push_back(v.get());
        return out;
    }
    // Whether a voice of `s` has just (re)started: the clock has not moved it yet.
    bool JustStarted(const Sound* s) {
        for (AudioSource* v : Voices(s))
            if (v->isPlaying() && v->timeSamples() == 0) return true;
        return false;
    }

    GameStatsController* stats = nullptr;
    AudioManager* manager = nullptr;
    std::vector<std::unique_ptr<AudioClip>> clips;
};

}  // namespace audiotest
