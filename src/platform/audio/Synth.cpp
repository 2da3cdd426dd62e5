/*
 * Renders layered synthesizer patches into a buffer of float samples, adding to what is already
 * there so that layers and notes can overlap. RenderPatch gives each layer its own seed.
 * RenderLayer then works block by block: it sets level, pitch and filter once per block, generates
 * the wave, filters it and mixes it in under a level ramp. LayerSamples and PatchSamples give the
 * length needed for the same gate. The output depends on the arguments and the buffer's contents
 * alone, so the same seed repeats the same noise.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSineSize = 1024;

// One period of a sine, with a guard point so interpolation never reads past the end.
const std::array<float, kSineSize + 1>& SineTable() {
    static const std::array<float, kSineSize + 1> table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) t[size_t(i)] = float(std::sin(2 * kPi * i / kSineSize));
        return t;
    }();
    return table;
}

// Needs a phase from 0 up to but not including 1, since the index isn't wrapped. Phase 0.3 gives x
// = 307.2, a fifth of the way from entry 307 to entry 308.
inline float SineAt(double phase) {
    const auto& t = SineTable();
    double x = phase * kSineSize;
    int i = int(x);
    float f = float(x - i);
    return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * f;
}

// Band-limiting correction for a step at phase 0 (polynomial BLEP): removes most of the aliasing of
// the naive square and saw for a few operations per sample.
inline float Blep(double t, double dt) {
    // The correction covers one sample step on each side of the jump: it rises from 0 to 1 just
    // before it, then from -1 to 0 just after. With dt at 0 neither branch is taken, so nothing
    // divides by zero.
    if (t < dt) {
        double x = t / dt;
        return float(x + x - x * x - 1.0);
    }
    if (t > 1.0 - dt) {
        double x = (t - 1.0) / dt;
        return float(x * x + x + x + 1.0);
    }
    return 0.f;
}

// A state of 0 would stay 0 for good, so the caller must start from another value.
inline uint32_t XorShift(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Keeps the top 24 bits, which a float holds exactly, and maps them to -1 up to just under 1.
inline float NoiseValue(uint32_t& s) {
    return float(XorShift(s) >> 8) * (2.f / 16777216.f) - 1.f;
}

float Segment(float from, float to, float x, Curve curve) {
    if (x <= 0) return from;
    if (x >= 1) return to;
    if (curve == Curve::Linear) return from + (to - from) * x;
    constexpr float k = 5.f;
    static const float ek = std::exp(-k);
    // Taking off ek makes the curve land exactly on its target instead of stopping short. Halfway
    // through, s is about 0.076, so some 92% of the change is already done.
    float s = (std::exp(-k * x) - ek) / (1.f - ek);  // 1 at the start, 0 at the end
    return to + (from - to) * s;
}

float Lfo(Vibrato::Shape shape, double cycles) {
    double p = cycles - std::floor(cycles);
    switch (shape) {
        case Vibrato::Shape::Sine:
            return SineAt(p);
        case Vibrato::Shape::Triangle:
            return float(p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4);
        case Vibrato::Shape::Square:
            return p < 0.5 ? 1.f : -1.f;
        case Vibrato::Shape::Saw:
            return float(2 * p - 1);
    }
    return 0.f;
}

// The attack is a straight line whatever the curve. Its time is then taken off t so that the decay
// counts from its own start; with no attack the level begins at 1.
float HeldLevel(const Envelope& e, float t) {
    if (e.attack > 0 && t < e.attack) return t / e.attack;
    t -= std::max(e.attack, 0.f);
    if (e.decay > 0 && t < e.decay) return Segment(1.f, e.sustain, t / e.decay, e.curve);
    return e.sustain;
}

}  // namespace

float Envelope::Level(float t, float gate) const {
    if (t < 0) return 0.f;
    if (t < gate) return HeldLevel(*this, t);
    if (release <= 0) return 0.f;
    // The release falls from the level reached at the gate, not from sustain. With an attack of
    // 0.2 s and a gate of 0.1 s it starts at 0.5, so a short note doesn't jump.
    return Segment(HeldLevel(*this, std::max(gate, 0.f)), 0.f, (t - gate) / release, curve);
}

uint32_t Hash(uint32_t a, uint32_t b) {
    uint64_t x = (uint64_t(a) << 32) | b;
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return uint32_t(x ^ (x >> 32));
}

int LayerSamples(const Layer& layer, float gate) {
    // A layer length of 0 or more replaces the note's gate; a negative one means the layer follows
    // the note.
    float g = layer.length >= 0 ? layer.length : gate;
    double seconds = std::max(layer.start, 0.f) + std::max(g, 0.f) + std::max(layer.envelope.release, 0.f);
    // A thousandth of a sample of slack keeps float sums such as 0.1 + 0.2 from adding a sample.
    return int(std::ceil(seconds * kRate - 1e-3));
}

int PatchSamples(const Patch& patch, float gate) {
    int n = 0;
    for (const Layer& l : patch.layers) n = std::max(n, LayerSamples(l, gate));
    return n;
}

void RenderLayer(const Layer& layer, float noteFrequency, float gate, float velocity, uint32_t seed,
                 float* out, int count) {
    const float g = layer.length >= 0 ? layer.length : gate;
    const int offset = int(std::lround(std::max(layer.start, 0.f) * kRate));
    if (offset >= count) return;
    // LayerSamples counts the start delay, so it is taken off again here. The second bound cuts
    // the layer off at the buffer's end.
    const int n = std::min(LayerSamples(layer, gate) - offset, count - offset);
    out += offset;

    double base = layer.fixedPitch ? layer.frequency : noteFrequency;
    // Transpose counts semitones and detune hundredths of one, so a transpose of 12 doubles the
    // frequency.
    base *= std::exp2((layer.transpose + layer.detune / 100.0) / 12.0);
    // Noise without a positive pitch takes a new random value for every sample; with one, it holds
    // each value for a cycle.
    const bool white = layer.wave == Wave::Noise && base <= 0;
    // By default the slide lasts as long as the gate. The floor of one sample keeps the division
    // by slideTime valid for a zero gate.
    const float slideTime = layer.slideTime > 0 ? layer.slideTime : std::max(g, 1.f / kRate);
    const Filter& flt = layer.filter;
    const float filterTime = flt.time > 0 ? flt.time : std::max(float(n) / kRate, 1.f / kRate);
    const float amp = layer.gain * velocity;
    const Envelope& env = layer.envelope;

    // The generator can't leave 0, so a zero seed is swapped for a fixed one.
    uint32_t rng = seed ? seed : 0x6D2B79F5u;
    double phase = layer.wave == Wave::Saw ? 0.5 : 0.0;  // every wave starts at zero
    float held = NoiseValue(rng);
    float ic1 = 0, ic2 = 0;  // filter state
    float lastCutoff = -1, a1 = 0, a2 = 0, a3 = 0;
    const float k = 1.f / std::max(flt.q, 0.1f);
    // Each block's end level becomes the next block's start level, which keeps the ramp unbroken
    // across blocks.
    float e0 = env.Level(0.f, g);
    float block[kBlock];

    for (int b = 0; b < n; b += kBlock) {
        const int m = std::min(kBlock, n - b);
        const float t = float(b) / kRate;
        const float e1 = env.Level(float(b + m) / kRate, g);

        // Pitch at the start of the block: slide, vibrato and arpeggio, in semitones.
        double semis = 0;
        if (layer.slide != 0) {
            float x = std::min(t / slideTime, 1.f);
            // The exponential slide moves evenly in semitones, the other evenly in frequency. For
            // a slide of 12, halfway is 6 semitones in the first case; in the second the ratio is
            // 1.5, about 7.02 semitones.
            if (layer.slideCurve == Curve::Exp) {
                semis += layer.slide * x;
            } else {
                double ratio = std::exp2(layer.slide / 12.0);
                semis += 12.0 * std::log2(1.0 + (ratio - 1.0) * x);
            }
        }
        if (layer.vibrato.depth != 0 && t >= layer.vibrato.delay)
            semis += layer.vibrato.depth *
                     Lfo(layer.vibrato.shape, (t - layer.vibrato.delay) * layer.vibrato.rate);
        if (!layer.arp.notes.empty() && layer.arp.step > 0) {
            size_t idx = size_t(t / layer.arp.step) % layer.arp.notes.size();
            semis += layer.arp.notes[idx];
        }
        // Staying under half a cycle per sample keeps the pitch below half the sample rate, and
        // lets a single subtraction wrap the phase in the loops below.
        double inc = std::clamp(base * std::exp2(semis / 12.0) / kRate, 0.0, 0.49);

        switch (layer.wave) {
            case Wave::Sine:
                for (int i = 0; i < m; ++i) {
                    block[i] = SineAt(phase);
                    phase += inc;
                    if (phase >= 1) phase -= 1;
                }
                break;
            case Wave::Square: {
                const double duty = std::clamp<double>(layer.duty, 0.01, 0.99);
                // A pulse wave's average depends on its duty, so it is removed to centre the wave.
                // A duty of 0.25 averages -0.5, and the output swings between 1.5 and -0.5.
                const float dc = float(2 * duty - 1);
                for (int i = 0; i < m; ++i) {
                    float v = phase < duty ? 1.f : -1.f;
                    v += Blep(phase, inc);
                    // This is the phase counted from the falling edge: it is 0 where phase equals
                    // duty. That edge steps down, so its correction is subtracted.
                    double p2 = phase + 1.0 - duty;
                    if (p2 >= 1) p2 -= 1;
                    v -= Blep(p2, inc);
                    block[i] = v - dc;
                    phase += inc;
                    if (phase >= 1) phase -= 1;
                }
                break;
            }
            case Wave::Triangle:
                for (int i = 0; i < m; ++i) {
                    block[i] = float(phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4);
                    phase += inc;
                    if (phase >= 1) phase -= 1;
                }
                break;
            case Wave::Saw:
                for (int i = 0; i < m; ++i) {
                    // The saw drops from 1 to -1 where the phase wraps, so the correction is
                    // subtracted here as well.
                    block[i] = float(2 * phase - 1) - Blep(phase, inc);
                    phase += inc;
                    if (phase >= 1) phase -= 1;
                }
                break;
            case Wave::Noise:
                if (white) {
                    for (int i = 0; i < m; ++i) block[i] = NoiseValue(rng);
                } else {
                    // Sample and hold at the layer's pitch: the crunchy noise of old sound chips.
                    double hold = std::min(base * std::exp2(semis / 12.0) / kRate, 1.0);
                    // A hold of up to a full cycle is allowed here, unlike inc; at 1 every sample
                    // gets a new value.
                    for (int i = 0; i < m; ++i) {
                        phase += hold;
                        if (phase >= 1) {
                            phase -= std::floor(phase);
                            held = NoiseValue(rng);
                        }
                        block[i] = held;
                    }
                }
                break;
        }

        if (flt.type != FilterType::None) {
            // Topology-preserving state-variable filter; coefficients follow the sweep once per block.
            float fc = flt.cutoff;
            // The sweep covers equal ratios in equal times: from 200 to 800 it passes 400 halfway.
            // Both ends must be above zero for the ratio to work.
            if (flt.cutoffEnd > 0 && flt.cutoff > 0)
                fc = flt.cutoff * std::pow(flt.cutoffEnd / flt.cutoff, std::min(t / filterTime, 1.f));
            fc = std::clamp(fc, 10.f, 0.45f * kRate);
            // The tangent is costly, so a cutoff that hasn't moved keeps its coefficients.
            if (fc != lastCutoff) {
                lastCutoff = fc;
                const float gc = float(std::tan(kPi * fc / kRate));
                a1 = 1.f / (1.f + gc * (gc + k));
                a2 = gc * a1;
                a3 = gc * a2;
            }
            for (int i = 0; i < m; ++i) {
                float v0 = block[i];
                float v3 = v0 - ic2;
                float v1 = a1 * ic1 + a2 * v3;
                float v2 = ic2 + a2 * ic1 + a3 * v3;
                // These two carry over from sample to sample and across blocks; resetting them at
                // a block edge would be heard as a click.
                ic1 = 2 * v1 - ic1;
                ic2 = 2 * v2 - ic2;
                // One step yields all three outputs: the high-pass is what remains of the input
                // once the band and low parts are taken out.
                block[i] = flt.type == FilterType::LowPass    ? v2
                           : flt.type == FilterType::BandPass ? v1
                                                              : v0 - k * v1 - v2;
            }
        }

        const float de = (e1 - e0) / float(m);
        float e = e0;
        for (int i = 0; i < m; ++i) {
            out[b + i] += block[i] * e * amp;
            e += de;
        }
        e0 = e1;
    }
}

void RenderPatch(const Patch& patch, float noteFrequency, float gate, float velocity, uint32_t seed,
                 float* out, int count) {
    // Hashing the layer's index into the seed gives noise layers different sequences, so they
    // don't simply double each other.
    for (size_t i = 0; i < patch.layers.size(); ++i)
        RenderLayer(patch.layers[i], noteFrequency, gate, velocity * patch.gain, Hash(seed, uint32_t(i)), out,
                    count);
}

// Reads a capital letter, an optional # or b, and an octave from 0 to 9. The length is passed in,
// so the name needs no terminator, and hz is written only on success.
bool NoteFrequency(const char* name, int length, float& hz) {
    if (length < 2) return false;
    // Octaves begin at C, which is why A and B have the highest numbers.
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kSemitone[letter - 'A'];
    int i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // A name such as C# ends here, because it has no octave.
    if (i >= length) return false;
    int octave = 0;
    for (; i < length; ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        octave = octave * 10 + (name[i] - '0');
        // Checked after every digit, so a long run of digits fails before the number can overflow.
        if (octave > 9) return false;
    }
    // A4 gives 5 * 12 + 9 = 69, the 440 Hz reference. Cb4 gives 59, the same note as B3, so a flat
    // may cross into the octave below.
    int midi = (octave + 1) * 12 + semitone;
    hz = float(440.0 * std::exp2((midi - 69) / 12.0));
    return true;
}

}  // namespace Synth
