#pragma once

#include <cstdint>
#include <vector>

// The game's small synthesiser: oscillators, envelopes, pitch slides, vibrato, arpeggios and a
// state-variable filter, combined into layered voices. Pure C++ and deterministic: noise comes from
// seeded generators, so the same definition always renders the same samples.
//
// Output is mono float at Synth::kRate (44.1 kHz), nominal range -1..1; the clip builder turns it into
// 16-bit PCM. Control values (pitch, envelope, filter) are updated every kBlock samples and the envelope
// is interpolated linearly in between, which keeps rendering fast without audible steps.
namespace Synth {

constexpr int kRate = 44100;
constexpr int kBlock = 16;

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class Curve { Linear, Exp };
enum class FilterType { None, LowPass, HighPass, BandPass };

// Attack rises linearly from 0 to 1; decay falls to `sustain`; the level holds while the gate is open
// and falls to 0 over `release` once it closes. Times in seconds. With Curve::Exp the decay and release
// fall quickly at first and then slowly (an exponential shape that still ends exactly on its target).
struct Envelope {
    float attack = 0.002f;
    float decay = 0.f;
    float sustain = 1.f;
    float release = 0.02f;
    Curve curve = Curve::Linear;

    // Level `t` seconds after note-on for a note whose gate closes at `gate` seconds.
    float Level(float t, float gate) const;
};

// Pitch wobble: `depth` semitones each way at `rate` Hz, starting `delay` seconds into the note.
struct Vibrato {
    enum class Shape { Sine, Triangle, Square, Saw };
    float rate = 0.f;
    float depth = 0.f;
    float delay = 0.f;
    Shape shape = Shape::Sine;
};

// Cycles the pitch through semitone offsets, one every `step` seconds.
struct Arpeggio {
    std::vector<float> notes;
    float step = 0.05f;
};

// A filter with an optional exponential sweep from `cutoff` to `cutoffEnd` Hz over `time` seconds
// (0: over the whole voice). `q` is the resonance (0.707 is flat).
struct Filter {
    FilterType type = FilterType::None;
    float cutoff = 1000.f;
    float cutoffEnd = 0.f;  // 0: no sweep
    float q = 0.707f;
    float time = 0.f;
};

// One oscillator with its envelope, pitch movement and filter: a layer of a sound or of an instrument.
struct Layer {
    Wave wave = Wave::Square;
    float duty = 0.5f;       // square only: part of the period spent high (0..1)
    float frequency = 0.f;   // Hz; for noise the sample-and-hold rate (0: white noise)
    bool fixedPitch = true;  // instrument layers: false follows the note, true plays `frequency`
    float transpose = 0.f;   // semitones added to the note (or to `frequency`)
    float detune = 0.f;      // cents
    float slide = 0.f;       // semitones the pitch moves by over `slideTime`
    float slideTime = 0.f;   // 0: over the gate
    Curve slideCurve = Curve::Exp;
    Vibrato vibrato;
    Arpeggio arp;
    Filter filter;
    Envelope envelope;
    float gain = 1.f;
    float start = 0.f;    // seconds after the note (or sound) starts
    float length = -1.f;  // gate in seconds; < 0: the note's gate (instruments)
};

// A stack of layers played together: a sound effect, or an instrument that music notes play.
struct Patch {
    std::vector<Layer> layers;
    float gain = 1.f;
};

// Deterministic 32-bit hashing for seeds (stable across runs and platforms).
uint32_t Hash(uint32_t a, uint32_t b);

// Samples a layer covers for a gate of `gate` seconds: start offset + gate + release.
int LayerSamples(const Layer& layer, float gate);
// Samples a patch covers for a gate (the longest of its layers).
int PatchSamples(const Patch& patch, float gate);

// Adds one layer into `out` (which must hold LayerSamples(layer, gate) samples past its start).
// `noteFrequency` is the note's pitch in Hz (ignored for fixed-pitch layers); `velocity` scales the gain.
void RenderLayer(const Layer& layer, float noteFrequency, float gate, float velocity, uint32_t seed,
                 float* out, int count);
// Adds every layer of the patch into `out` (count samples); each layer gets its own seed from `seed`.
void RenderPatch(const Patch& patch, float noteFrequency, float gate, float velocity, uint32_t seed,
                 float* out, int count);

// Pitch of a note name such as "A4" (440 Hz), "C#3" or "Bb2". False for anything else.
bool NoteFrequency(const char* name, int length, float& hz);

}  // namespace Synth
