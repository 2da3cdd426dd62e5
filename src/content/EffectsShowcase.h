#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

class TextMesh;
class AudioClip;

// Drives the effects scene: a looping timeline of cues (each effect fired at its station in turn) and,
// alongside, every sound and music track of the game played one after another with its name shown.
class EffectsShowcase : public MyBehaviour {
public:
    struct Cue {
        float at = 0;  // seconds into the cycle
        std::function<void()> run;
    };
    struct Track {
        std::string name;
        bool music = false;
        float seconds = 1;  // how long it has the stage
    };

    float cycleSeconds = 6;
    std::vector<Cue> cues;      // in time order
    std::vector<Track> tracks;  // played in turn, then from the start again
    Ref<TextMesh> nowPlaying;   // shows the current track's name

    void Update() override;

private:
    void RunCues(float from, float to);
    void NextTrack();

    float time_ = 0;
    float trackLeft_ = 0;
    int track_ = -1;
    bool musicOn_ = false;
};

class LineRenderer;

// Scrolls a line's texture along the line (a beam that seems to flow).
class EffectsDemoScroll : public MyBehaviour {
public:
    Ref<LineRenderer> line;
    float repeatsPerSecond = 2;

    void Update() override;
};

// Moves its object by `velocity` (world units per second) every frame.
class EffectsDemoMover : public MyBehaviour {
public:
    Vector3 velocity;

    void Update() override;
};
