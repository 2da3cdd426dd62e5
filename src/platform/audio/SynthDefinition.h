#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Synth.h"

// Sound and music definitions as read from the JSON files in assets/audio/ (the format is described in
// assets/audio/README.md). Parsing is strict: an unknown member, a value of the wrong type or out of
// range, an unknown note or pattern makes the whole definition invalid, with a message naming the field.
namespace Synth {

// The longest clip a definition may render, in seconds: a longer one is refused when it is parsed, with
// the field that makes it so long (a track of many repeats would otherwise cost gigabytes).
constexpr double kMaxClipSeconds = 120;

// A one-shot or looping effect: layers with their own start times and gates.
struct SoundDefinition {
    Patch patch;
    uint32_t seed = 1;
    bool loop = false;
    float crossfade = 0.05f;  // seconds blended across the seam of a looping sound
};

// A note of a pattern: `step` and `steps` in pattern steps; `frequency` 0 for a drum hit.
struct NoteEvent {
    int step = 0;
    int steps = 1;
    float frequency = 0.f;
    float velocity = 1.f;
};

struct Instrument {
    std::string name;
    Patch patch;
    float gate = 0.9f;  // part of a note's written length that the gate stays open
    // Feedback echo on the instrument's own bus; off while `steps` is 0.
    float echoSteps = 0.f;
    float echoFeedback = 0.3f;
    float echoMix = 0.3f;
};

struct Pattern {
    std::string name;
    int instrument = 0;
    int steps = 0;
    std::vector<NoteEvent> notes;
};

// Patterns that start together; shorter ones repeat to fill the longest. Played `repeat` times.
struct Section {
    std::vector<int> patterns;
    int repeat = 1;
    float transpose = 0.f;  // semitones, applied to pitched notes
};

struct MusicDefinition {
    float tempo = 120.f;  // beats per minute
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    float gain = 1.f;
    uint32_t seed = 1;
    bool loop = true;
    int loopStart = 0;  // index of the section the loop returns to
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<Section> arrangement;

    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};

struct Definition {
    enum class Kind { Sound, Music };
    Kind kind = Kind::Sound;
    SoundDefinition sound;
    MusicDefinition music;
};

// Parses one definition file's text. On failure returns false with `error` set to "field: problem".
bool ParseDefinition(std::string_view text, Definition& out, std::string& error);

}  // namespace Synth
