/*
 * Steps two independent clocks each frame: one runs the scene's timed callbacks in a repeating
 * cycle, the other moves through the audio tracks. The two small behaviours at the end shift a
 * position or a texture offset by frame time.
 */
#include "content/EffectsShowcase.h"

#include "audio/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TextMesh.h"

void EffectsShowcase::Update() {
    float dt = Time::deltaTime();
    if (cycleSeconds > 0 && !cues.empty()) {
        float from = time_;
        time_ += dt;
        // With a 6.2 s cycle, a frame from 6.19 to 6.21 runs [6.19, 6.2), then [0, 0.01), so a cue
        // at the seam is neither lost nor run twice.
        if (time_ >= cycleSeconds) {
            RunCues(from, cycleSeconds);
            time_ -= cycleSeconds;
            from = 0;
        }
        RunCues(from, time_);
    }
    if (tracks.empty()) return;
    trackLeft_ -= dt;
    if (trackLeft_ <= 0) NextTrack();
}

void EffectsShowcase::RunCues(float from, float to) {
    // A cue at time 0 runs at the start of each cycle, including the very first frame.
    for (const Cue& c : cues)
        if (c.at >= from && c.at < to && c.run) c.run();
}

void EffectsShowcase::NextTrack() {
    // track_ starts at -1, so the first call lands on track 0.
    track_ = (track_ + 1) % int(tracks.size());
    const Track& t = tracks[size_t(track_)];
    trackLeft_ = t.seconds;
    AudioManager* audio = AudioManager::instance;
    if (audio) {
        if (t.music) {
            audio->PlayMusic(audio->FindMusic(t.name));
            musicOn_ = true;
        } else {
            if (musicOn_) audio->StopMusic();
            musicOn_ = false;
            audio->PlaySound(audio->FindSound(t.name));
        }
    }
    if (TextMesh* text = nowPlaying.get()) text->text = (t.music ? "music: " : "sound: ") + t.name;
}

void EffectsDemoMover::Update() {
    transform->TranslateWorld(velocity * Time::deltaTime());
}

void EffectsDemoScroll::Update() {
    if (LineRenderer* l = line.get()) {
        Vector2& o = l->material.mainTextureOffset;
        o.x = Mathf::Repeat(o.x - repeatsPerSecond * Time::deltaTime(), 1.f);
    }
}
