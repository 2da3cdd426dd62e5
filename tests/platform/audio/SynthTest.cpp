/*
 * Checks the synth one part at a time: envelope levels, waveforms, pitch movement, filters, layer
 * timing, patches and note names. Many tests start from Steady, a layer of constant level, change
 * one setting, let Render fill a buffer and then measure pitch, peak or roughness within a
 * tolerance. Byte comparison is kept for the tests on seeds, where two renders have to match
 * exactly or differ.
 */
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/AudioTestUtil.h"

using namespace Synth;
using AudioTest::MaxAbs;
using AudioTest::Roughness;
using AudioTest::ZeroCrossingRate;

namespace {

// A steady layer: full level from the first sample to the last.
Layer Steady(Wave wave, float hz, float seconds) {
    Layer l;
    l.wave = wave;
    l.frequency = hz;
    l.length = seconds;
    // The numbers are attack, decay, sustain and release. With no attack and no release the layer
    // lasts just its length, which makes sample counts easy to predict.
    l.envelope = Envelope{0.f, 0.f, 1.f, 0.f, Curve::Linear};
    return l;
}

std::vector<float> Render(const Layer& l, uint32_t seed = 1) {
    // The zeros passed here and below are the note's pitch and length, which a layer with a
    // frequency and length of its own does without.
    std::vector<float> out(size_t(LayerSamples(l, 0.f)), 0.f);
    RenderLayer(l, 0.f, 0.f, 1.f, seed, out.data(), int(out.size()));
    return out;
}

size_t At(float seconds) {
    return size_t(seconds * kRate);
}

}  // namespace

// With a gate of 1 s the attack ends at 0.1 s, the decay at 0.3 s, and the release runs from 1 to
// 1.4 s, so at 1.2 s half of the sustain is left: 0.25. A gate of 0.05 s closes half-way up the
// attack; the release then falls from 0.5 and is at 0.25 after 0.2 of its 0.4 s.
TEST(SynthEnvelope, LevelsAlongTheShape) {
    const Envelope lin{0.1f, 0.2f, 0.5f, 0.4f, Curve::Linear};
    const Envelope exp{0.1f, 0.2f, 0.5f, 0.4f, Curve::Exp};
    // The exponential segment at half-way: (e^-2.5 - e^-5) / (1 - e^-5) of the distance is left.
    const float expHalf = 0.075858f;
    struct Case {
        const char* what;
        Envelope env;
        float gate, t, expected;
    } cases[] = {
        {"before note-on", lin, 1, -0.01f, 0},
        {"start of the attack", lin, 1, 0, 0},
        {"half-way up the attack", lin, 1, 0.05f, 0.5f},
        {"top of the attack", lin, 1, 0.1f, 1},
        {"half-way down the decay", lin, 1, 0.2f, 0.75f},
        {"sustaining", lin, 1, 0.6f, 0.5f},
        {"half-way through the release", lin, 1, 1.2f, 0.25f},
        {"after the release", lin, 1, 1.41f, 0},
        {"gate closing mid-attack releases from there", lin, 0.05f, 0.05f, 0.5f},
        {"... and falls from that level", lin, 0.05f, 0.25f, 0.25f},
        {"exponential decay at half-way", exp, 1, 0.2f, 0.5f + 0.5f * expHalf},
        {"exponential decay ends on the sustain", exp, 1, 0.3f, 0.5f},
        {"exponential release at half-way", exp, 1, 1.2f, 0.5f * expHalf},
        {"exponential release ends at zero", exp, 1, 1.4f, 0},
        {"no attack starts at full level", Envelope{0, 0, 1, 0.1f}, 1, 0, 1},
        {"no release stops at the gate", Envelope{0.01f, 0, 1, 0}, 0.5f, 0.5f, 0},
    };
    // Level takes the time first and the gate second, the reverse of the table's columns.
    for (const Case& c : cases) EXPECT_NEAR(c.env.Level(c.t, c.gate), c.expected, 1e-4) << c.what;
}

TEST(SynthEnvelope, RenderedLayerFollowsItsEnvelope) {
    // A square wave sits at +-1, so the loudest sample in a short window reads the envelope there.
    Layer l = Steady(Wave::Square, 200, 0.3f);
    l.envelope = Envelope{0.1f, 0.f, 1.f, 0.2f, Curve::Linear};
    std::vector<float> v = Render(l);
    EXPECT_EQ(v.size(), size_t(std::ceil(0.5 * kRate)));
    // The window ends just before `t`. In the 0.1 s attack the envelope rises by about 0.014 over
    // 60 samples, well inside the tolerance of 0.05.
    auto levelAt = [&](float t) { return MaxAbs(v, At(t) - 60, At(t)); };
    EXPECT_NEAR(levelAt(0.05f), 0.5f, 0.05f);
    EXPECT_NEAR(levelAt(0.2f), 1.f, 0.05f);
    EXPECT_NEAR(levelAt(0.4f), 0.5f, 0.05f);
    EXPECT_LT(MaxAbs(v, v.size() - 20, v.size()), 0.01f);
}

TEST(SynthOscillator, WavesHaveTheirPitchLevelAndNoOffset) {
    // 441 Hz: exactly 100 samples per period.
    struct Case {
        const char* name;
        Wave wave;
        float peak;
    } cases[] = {{"sine", Wave::Sine, 1.f},
                 {"square", Wave::Square, 1.f},
                 {"triangle", Wave::Triangle, 1.f},
                 {"saw", Wave::Saw, 1.f}};
    for (const Case& c : cases) {
        std::vector<float> v = Render(Steady(c.wave, 441, 1.f));
        double mean = 0;
        for (float x : v) mean += x;
        // One second holds 441 whole periods, so a wave without offset averages to zero; a part
        // period would leave a remainder.
        mean /= double(v.size());
        EXPECT_NEAR(ZeroCrossingRate(v, 0, v.size()), 441, 2) << c.name;
        EXPECT_NEAR(MaxAbs(v, 0, v.size()), c.peak, 0.12f) << c.name;
        EXPECT_NEAR(mean, 0, 0.02) << c.name;
    }
}

TEST(SynthOscillator, SquareDutySetsTheTimeSpentHigh) {
    for (float duty : {0.125f, 0.25f, 0.5f, 0.75f}) {
        Layer l = Steady(Wave::Square, 441, 1.f);
        l.duty = duty;
        std::vector<float> v = Render(l);
        // With the offset removed the high level is 2 - 2*duty and the low level -2*duty.
        const float mid = 1.f - 2.f * duty;
        // For a duty of 0.25 the two levels are 1.5 and -0.5, and `mid` is 0.5, half-way between
        // them.
        int high = 0;
        for (float x : v) high += x > mid ? 1 : 0;
        EXPECT_NEAR(float(high) / float(v.size()), duty, 0.02f) << "duty " << duty;
    }
}

TEST(SynthOscillator, NoiseIsSeededAndSampleAndHoldFollowsItsRate) {
    Layer white = Steady(Wave::Noise, 0, 0.5f);
    std::vector<float> a = Render(white, 7), b = Render(white, 7), c = Render(white, 8);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(float)));
    EXPECT_NE(0, std::memcmp(a.data(), c.data(), a.size() * sizeof(float)));
    // Uniform noise in that range has an RMS of 1 / sqrt 3, about 0.577.
    EXPECT_NEAR(AudioTest::Rms(a, 0, a.size()), 0.577f, 0.03f);  // uniform in -1..1

    // Given a frequency, noise holds each value for a period: 100 samples at 441 Hz, so about 441
    // changes in a second.
    std::vector<float> held = Render(Steady(Wave::Noise, 441, 1.f), 7);
    int changes = 0;
    for (size_t i = 1; i < held.size(); ++i) changes += held[i] != held[i - 1] ? 1 : 0;
    EXPECT_NEAR(changes, 441, 3);
}

TEST(SynthOscillator, SlideVibratoAndArpeggioMoveThePitch) {
    Layer up = Steady(Wave::Sine, 440, 1.f);
    up.slide = 12;
    up.slideTime = 1.f;
    std::vector<float> v = Render(up);
    EXPECT_NEAR(ZeroCrossingRate(v, 0, At(0.05f)), 444, 12);
    EXPECT_NEAR(ZeroCrossingRate(v, At(0.45f), At(0.55f)), 622,
                12);  // an octave in semitones: half-way is sqrt 2
    EXPECT_NEAR(ZeroCrossingRate(v, At(0.95f), At(1.f)), 871, 25);

    up.slideCurve = Curve::Linear;  // straight in Hz: half-way is 660
    v = Render(up);
    EXPECT_NEAR(ZeroCrossingRate(v, At(0.45f), At(0.55f)), 660, 12);

    Layer wobble = Steady(Wave::Sine, 440, 1.f);
    wobble.vibrato.rate = 5;
    wobble.vibrato.depth = 1;
    v = Render(wobble);
    float lo = 1e9f, hi = 0;
    // A 5 Hz vibrato takes 0.2 s a turn. Windows of 0.02 s are short enough to catch its highs and
    // lows, yet hold eight or nine periods of the sine to measure.
    for (float t = 0; t < 0.9f; t += 0.02f) {
        float r = ZeroCrossingRate(v, At(t), At(t + 0.02f));
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_GT(hi - lo, 30);
    std::vector<float> flat = Render(Steady(Wave::Sine, 440, 1.f));
    // The sine without vibrato reads the same in two such windows, so the spread above does not
    // come from the measuring.
    EXPECT_NEAR(ZeroCrossingRate(flat, At(0.1f), At(0.12f)), ZeroCrossingRate(flat, At(0.5f), At(0.52f)), 1);

    Layer arp = Steady(Wave::Sine, 440, 0.4f);
    arp.arp.notes = {0, 12};
    arp.arp.step = 0.1f;
    v = Render(arp);
    EXPECT_NEAR(ZeroCrossingRate(v, At(0.01f), At(0.09f)), 440, 15);
    EXPECT_NEAR(ZeroCrossingRate(v, At(0.11f), At(0.19f)), 880, 15);
    // After its last note the arpeggio starts over, so the third 0.1 s is back at 440 Hz. The
    // windows stay 0.01 s away from the switches.
    EXPECT_NEAR(ZeroCrossingRate(v, At(0.21f), At(0.29f)), 440, 15);
}

TEST(SynthFilter, LowPassSmoothsHighPassSharpensAndSweepsMove) {
    Layer noise = Steady(Wave::Noise, 0, 1.f);
    // This render and the filtered ones use the same default seed, so the comparisons are made on
    // the same noise.
    const float raw = Roughness(Render(noise), 0, size_t(kRate));
    Layer low = noise;
    low.filter.type = FilterType::LowPass;
    low.filter.cutoff = 500;
    std::vector<float> lv = Render(low);
    EXPECT_LT(Roughness(lv, 0, lv.size()), raw * 0.2f);
    Layer high = noise;
    high.filter.type = FilterType::HighPass;
    high.filter.cutoff = 5000;
    std::vector<float> hv = Render(high);
    EXPECT_GT(Roughness(hv, 0, hv.size()), Roughness(lv, 0, lv.size()) * 4);

    // The copy of `low` is still a low-pass; opening it from 200 to 8000 Hz lets more high content
    // through towards the end.
    Layer sweep = low;
    sweep.filter.cutoff = 200;
    sweep.filter.cutoffEnd = 8000;
    std::vector<float> sv = Render(sweep);
    EXPECT_GT(Roughness(sv, At(0.9f), At(1.f)), 3 * Roughness(sv, 0, At(0.1f)));
}

TEST(SynthLayer, StartOffsetDelaysAndPatchSumsLayersDeterministically) {
    Layer late = Steady(Wave::Square, 441, 0.2f);
    late.start = 0.1f;
    std::vector<float> v = Render(late);
    EXPECT_EQ(v.size(), size_t(std::ceil(0.3 * kRate)));
    EXPECT_EQ(MaxAbs(v, 0, At(0.1f) - 1), 0.f);
    EXPECT_GT(MaxAbs(v, At(0.1f), At(0.12f)), 0.9f);

    Patch p;
    p.layers = {Steady(Wave::Noise, 0, 0.2f), Steady(Wave::Noise, 0, 0.2f)};
    p.gain = 0.5f;
    std::vector<float> x(size_t(PatchSamples(p, 0)), 0.f), y(x.size(), 0.f);
    RenderPatch(p, 0, 0, 1, 42, x.data(), int(x.size()));
    RenderPatch(p, 0, 0, 1, 42, y.data(), int(y.size()));
    EXPECT_EQ(0, std::memcmp(x.data(), y.data(), x.size() * sizeof(float)));
    // Each layer gets its own seed, so two noise layers do not simply double.
    std::vector<float> one(x.size(), 0.f);
    // Rebuilds layer 0 as the patch plays it: a seed hashed from the patch's seed and the layer's
    // index, and 0.5 in place of the patch gain. Two unrelated noises together have about 1.41
    // times the RMS of one, two equal ones 2 times; the limit of 1.7 lies between.
    RenderLayer(p.layers[0], 0, 0, 0.5f, Hash(42, 0), one.data(), int(one.size()));
    EXPECT_LT(AudioTest::Rms(x, 0, x.size()), 2 * AudioTest::Rms(one, 0, one.size()) * 0.85f);
}

// The following layer takes the note's 220 Hz up 12 semitones to 440 and ignores its own frequency
// of 0. The fixed layer gets the same note and still sounds at 330 Hz.
TEST(SynthLayer, FollowsTheNoteUnlessItsPitchIsFixed) {
    Layer follow = Steady(Wave::Sine, 0, 0.5f);
    follow.fixedPitch = false;
    follow.transpose = 12;
    std::vector<float> v(size_t(LayerSamples(follow, 0.5f)), 0.f);
    RenderLayer(follow, 220.f, 0.5f, 1.f, 1, v.data(), int(v.size()));
    EXPECT_NEAR(ZeroCrossingRate(v, 0, v.size()), 440, 3);
    Layer fixed = Steady(Wave::Sine, 330, 0.5f);
    std::vector<float> w(v.size(), 0.f);
    RenderLayer(fixed, 220.f, 0.5f, 1.f, 1, w.data(), int(w.size()));
    EXPECT_NEAR(ZeroCrossingRate(w, 0, w.size()), 330, 3);
}

TEST(SynthNotes, NamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        float hz;
    } good[] = {{"A4", 440.f},   {"A3", 220.f},   {"C4", 261.626f},  {"C#4", 277.183f}, {"Db4", 277.183f},
                {"B0", 30.868f}, {"E2", 82.407f}, {"Bb2", 116.541f}, {"G9", 12543.85f}};
    for (const Case& c : good) {
        float hz = 0;
        ASSERT_TRUE(NoteFrequency(c.name, int(std::strlen(c.name)), hz)) << c.name;
        // The tolerance is relative, so it grows with the pitch: 0.044 Hz at A4 and about 1.25 Hz
        // at G9.
        EXPECT_NEAR(hz, c.hz, c.hz * 1e-4) << c.name;
    }
    // A name needs a capital letter from A to G, at most one accidental and a single-digit octave;
    // "A10" and "A#b4" each have one character too many.
    for (const char* bad : {"H4", "A", "A#", "Ax", "A10", "a4", "A#b4", "", "-"}) {
        float hz = 0;
        EXPECT_FALSE(NoteFrequency(bad, int(std::strlen(bad)), hz)) << bad;
    }
}
