/*
 * Renders parsed definitions to samples and checks where sounds begin and end, how they are
 * pitched and whether loops close without a gap. Text goes through Parse and then RenderSound or
 * RenderMusic, and the result is held against expected lengths, a measured pitch or a second
 * render of a slightly changed definition. Comparing two renders sample by sample relies on equal
 * definitions giving equal output, which the last test checks for music.
 */
#include "platform/audio/SynthRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/AudioTestUtil.h"

using namespace Synth;
using AudioTest::MaxAbs;

namespace {

// A failed parse is reported but the function still returns, because gtest's ASSERT macros work
// only in functions that return void. The caller then goes on with whatever `d` holds.
Definition Parse(const std::string& text) {
    Definition d;
    std::string error;
    EXPECT_TRUE(ParseDefinition(text, d, error)) << error << "\n" << text;
    return d;
}

Rendered RenderSoundText(const std::string& text) {
    Rendered r;
    RenderSound(Parse(text).sound, r);
    return r;
}

Rendered RenderMusicDef(const MusicDefinition& m) {
    Rendered r;
    RenderMusic(m, r);
    return r;
}

// Music at 120 BPM, 4 steps a beat: a step is 0.125 s (5512.5 samples), a bar 2 s.
std::string Track(const std::string& instruments, const std::string& patterns, const std::string& arrangement,
                  const std::string& extra = R"("loop": true)") {
    // The comma after `extra` is added here, so `extra` needs at least one member and must not end
    // in a comma of its own.
    return R"({"type": "music", "tempo": 120, )" + extra + R"(, "instruments": {)" + instruments +
           R"(}, "patterns": {)" + patterns + R"(}, "arrangement": [)" + arrangement + "]}";
}

const std::string kClick =
    R"("click": {"layers": [{"wave": "noise", "length": 0.01, "envelope": {"attack": 0, "release": 0}}]})";

// Collects the indexes where a non-zero sample follows a zero one or opens the buffer. This works
// only if silence is exactly 0 and the sounds hold no zero sample, since one in the middle would
// count as a new onset.
std::vector<size_t> Onsets(const std::vector<float>& v) {
    std::vector<size_t> at;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] != 0 && (i == 0 || v[i - 1] == 0)) at.push_back(i);
    return at;
}

// Largest difference between a looped render and the last pass of the same arrangement played four
// times without looping: zero when the loop seam is exactly what continuous playing would give.
float LoopVersusContinuous(MusicDefinition m) {
    Rendered looped = RenderMusicDef(m);
    m.loop = false;
    const std::vector<Section> once = m.arrangement;
    // `once` is a copy because a vector must not be given a range of itself to insert. Three more
    // copies make four passes.
    for (int i = 0; i < 3; ++i) m.arrangement.insert(m.arrangement.end(), once.begin(), once.end());
    Rendered four = RenderMusicDef(m);
    // The fourth pass is the one compared: by then the tails of earlier passes ring into it as
    // they do in a loop, whereas the first pass starts from silence.
    const size_t total = looped.samples.size(), from = 3 * total;
    float worst = 0;
    for (size_t k = 0; k < total; ++k) {
        float c = from + k < four.samples.size() ? four.samples[from + k] : 0.f;
        worst = std::max(worst, std::fabs(c - looped.samples[k]));
    }
    return worst;
}

}  // namespace

// A sound lasts until its latest layer has ended: 0.2 + 0.1 = 0.3 s, and 0.25 + 0.1 + 0.05 = 0.4 s
// where the second layer outlasts the first. A loop gives up its crossfade: 1.05 - 0.05 = 1.0 s.
// The tolerance of 0.001 s is about 44 samples.
TEST(SynthRender, SoundLengthsCoverTheirLayersAndTrimSilence) {
    struct Case {
        const char* what;
        std::string text;
        double seconds;
    } cases[] = {
        {"gate plus release",
         R"({"type": "sound", "layers": [{"wave": "square", "freq": 300, "length": 0.2, "envelope": {"release": 0.1}}]})",
         0.3},
        {"the latest layer decides",
         R"({"type": "sound", "layers": [{"wave": "square", "freq": 300, "length": 0.1},
             {"wave": "square", "freq": 600, "start": 0.25, "length": 0.1, "envelope": {"release": 0.05}}]})",
         0.4},
        {"a looping sound loses its crossfade",
         R"({"type": "sound", "loop": true, "crossfade": 0.05,
             "layers": [{"wave": "saw", "freq": 110, "length": 1.05, "envelope": {"attack": 0, "release": 0}}]})",
         1.0},
    };
    for (const Case& c : cases) {
        Rendered r = RenderSoundText(c.text);
        EXPECT_NEAR(double(r.samples.size()) / kRate, c.seconds, 0.001) << c.what;
    }
    // Silence at the end of a one-shot is dropped: a long release of nothing costs nothing.
    Rendered quiet = RenderSoundText(
        R"({"type": "sound", "layers": [{"wave": "square", "freq": 300, "length": 0.1, "envelope": {"release": 0}},
            {"wave": "square", "freq": 300, "length": 0.1, "gain": 0, "envelope": {"release": 2}}]})");
    // The layer with gain 0 would stretch the sound to 2.1 s if its zeros were kept.
    EXPECT_NEAR(double(quiet.samples.size()) / kRate, 0.1, 0.001);
}

TEST(SynthRender, LoopingSoundRunsFromItsEndStraightIntoItsStart) {
    const std::string layer =
        R"("layers": [{"wave": "saw", "freq": 97, "length": 0.55, "vibrato": {"rate": 3, "depth": 0.5},
            "envelope": {"attack": 0, "release": 0}, "filter": {"type": "lowpass", "cutoff": 2000}},
            {"wave": "noise", "length": 0.55, "gain": 0.2, "envelope": {"attack": 0, "release": 0}}])";
    Definition d = Parse(R"({"type": "sound", "loop": true, "crossfade": 0.05, )" + layer + "}");
    Rendered loop, raw;
    RenderSound(d.sound, loop);
    // The same definition without the loop gives the raw 0.55 s, so the two sizes differ by the
    // crossfade of 0.05 s, or 2205 samples.
    d.sound.loop = false;
    RenderSound(d.sound, raw);
    const size_t length = loop.samples.size(), fade = raw.samples.size() - length;
    ASSERT_EQ(length, size_t(0.5 * kRate));
    EXPECT_EQ(loop.loopStart, 0);
    // After the last sample comes the one that followed it in the unlooped render.
    EXPECT_FLOAT_EQ(loop.samples[0], raw.samples[length]);
    EXPECT_FLOAT_EQ(loop.samples[length - 1], raw.samples[length - 1]);
    // From `fade` on the loop is the raw sound unchanged, so the blend is confined to the opening
    // stretch. One sample in 997 is checked.
    for (size_t i = fade; i < length; i += 997) EXPECT_FLOAT_EQ(loop.samples[i], raw.samples[i]);
}

// The "hold" instrument has gain 0: it only stretches the section to 16 steps, and the onsets
// found are those of the clicks.
TEST(SynthRender, NotesLandOnTheirStepsAndShortPatternsRepeat) {
    // A 4-step pattern in a section whose longest pattern is 16 steps plays four times.
    Rendered r = RenderMusicDef(Parse(Track(kClick + R"(, "hold": {"layers": [{"wave": "sine", "gain": 0}]})",
                                            R"("beat": {"instrument": "click", "notes": "x . . ."},
                       "long": {"instrument": "hold", "notes": "C4 . . . . . . . . . . . . . . ."})",
                                            R"({"patterns": ["beat", "long"], "repeat": 2})"))
                                    .music);
    ASSERT_EQ(r.samples.size(), size_t(4 * kRate));  // two bars at 120 BPM
    std::vector<size_t> onsets = Onsets(r.samples);
    ASSERT_EQ(onsets.size(), 8u);
    // Four steps are 4 * 5512.5 = 22050 samples, a whole number, so the hits can be checked to the
    // exact sample.
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(onsets[k], size_t(std::llround(double(k * 4) * 5512.5))) << k;
}

TEST(SynthRender, TransposeMovesPitchedNotesOnly) {
    const std::string inst =
        R"("tone": {"layers": [{"wave": "sine", "envelope": {"attack": 0, "release": 0}}], "gate": 1})";
    Rendered r =
        RenderMusicDef(Parse(Track(inst, R"("p": {"instrument": "tone", "notes": "A4 - - - - - - -"})",
                                   R"({"patterns": ["p"]}, {"patterns": ["p"], "transpose": 12})"))
                           .music);
    const size_t bar = size_t(kRate);  // 8 steps = 1 s
    // The margin of 1000 samples keeps each window clear of the change of note at 1 s, where mixed
    // pitches would skew the rate.
    EXPECT_NEAR(AudioTest::ZeroCrossingRate(r.samples, 1000, bar - 1000), 440, 2);
    EXPECT_NEAR(AudioTest::ZeroCrossingRate(r.samples, bar + 1000, 2 * bar - 1000), 880, 3);
}

// E3+B3 is held through step 31, the last one, and then releases for 1 s; the lead plays at steps
// 28 and 30 with echoes 3 steps apart. Both still sound past the 4 s end, so their tails have to
// be carried into the start of the loop.
TEST(SynthRender, LoopSeamEqualsContinuousPlaying) {
    // A pad held over the loop end with a long release, an echoing lead near the end, and noise hats.
    const std::string inst =
        R"("pad": {"layers": [{"wave": "triangle", "envelope": {"attack": 0.1, "release": 1.0}}], "gate": 1},
           "lead": {"layers": [{"wave": "square", "envelope": {"release": 0.2}}], "echo": {"steps": 3, "feedback": 0.5, "mix": 0.5}},
           "hat": {"layers": [{"wave": "noise", "length": 0.01, "envelope": {"release": 0.05}, "filter": {"type": "highpass", "cutoff": 6000}}]})";
    const std::string pats =
        R"("pads": {"instrument": "pad", "notes": "C3+G3 - - - - - - - - - - - - - - - | . . . . . . . . E3+B3 - - - - - - -"},
           "tune": {"instrument": "lead", "notes": ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . G5 - E5 -"},
           "hats": {"instrument": "hat", "notes": "x . x . x . x . x . x . x . x x"})";
    MusicDefinition m = Parse(Track(inst, pats, R"({"patterns": ["pads", "tune", "hats"]})")).music;
    EXPECT_LT(LoopVersusContinuous(m), 1e-4f);

    auto pcm = [](const std::vector<float>& v) {
        std::vector<int16_t> out(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            out[i] = int16_t(std::lround(std::clamp(v[i], -1.f, 1.f) * 32767));
        return out;
    };
    AudioTest::Seam good = AudioTest::MeasureSeam(pcm(RenderMusicDef(m).samples), 0);
    EXPECT_LE(good.jump, good.neighbourhood);

    // The seam measure does catch a loop that drops the ringing pad at its end.
    MusicDefinition pads = Parse(Track(inst, pats, R"({"patterns": ["pads"]})")).music;
    // The pad is measured alone because the lead's square edges and the noise hats take large
    // steps of their own, which would raise `neighbourhood` and hide a jump.
    AudioTest::Seam carried = AudioTest::MeasureSeam(pcm(RenderMusicDef(pads).samples), 0);
    EXPECT_LE(carried.jump, carried.neighbourhood);
    pads.loop = false;
    std::vector<float> cut = RenderMusicDef(pads).samples;
    // Cutting the one-shot at 4 s throws the release away: the last sample belongs to a pad at its
    // held level, while the first one starts an attack from zero.
    cut.resize(size_t(4 * kRate));
    AudioTest::Seam dropped = AudioTest::MeasureSeam(pcm(cut), 0);
    EXPECT_GT(dropped.jump, 4 * dropped.neighbourhood);
}

TEST(SynthRender, IntroNotesEndBeforeTheLoopStarts) {
    const std::string inst =
        kClick + R"(, "pad": {"layers": [{"wave": "saw", "envelope": {"attack": 0.01, "release": 2.0}}]})";
    // The two versions differ only in the intro notes, both 8 steps long, so the one with rests
    // shows what a loop without the pad sounds like. The intro lasts 1 s and the two beat passes 1
    // s each, 3 s in all.
    auto make = [&](const std::string& introNotes) {
        return Parse(Track(inst,
                           R"("intro": {"instrument": "pad", "notes": ")" + introNotes +
                               R"("}, "beat": {"instrument": "click", "notes": "x . . . x . . ."})",
                           R"({"patterns": ["intro"]}, {"patterns": ["beat"], "repeat": 2})",
                           R"("loop": true, "loopStart": 1)"))
            .music;
    };
    Rendered with = RenderMusicDef(make("C3 - - - - - - -")),
             without = RenderMusicDef(make(". . . . . . . ."));
    const int loopStart = SectionStartSample(make(". . . . . . . ."), 1);
    ASSERT_EQ(with.loopStart, loopStart);
    ASSERT_EQ(with.samples.size(), without.samples.size());
    ASSERT_EQ(with.samples.size(), size_t(3 * kRate));
    // Inside the loop nothing of the intro remains; just before it the pad has faded out.
    for (size_t i = size_t(loopStart); i < with.samples.size(); ++i)
        ASSERT_EQ(with.samples[i], without.samples[i]) << i;
    // Left alone, the 2 s release would reach into the loop and be heard again on later passes,
    // where no intro precedes it. The pad still has to be audible shortly before the loop and
    // faded by its last three samples, so that ending it early makes no click.
    EXPECT_GT(MaxAbs(with.samples, size_t(loopStart) - 4000, size_t(loopStart) - 1000), 0.1f);
    EXPECT_LT(MaxAbs(with.samples, size_t(loopStart) - 3, size_t(loopStart)), 0.01f);
}

TEST(SynthRender, OneShotMusicKeepsItsTailsAndRendersTheSameTwice) {
    const std::string inst =
        R"("bell": {"layers": [{"wave": "sine", "envelope": {"attack": 0.001, "release": 1.5, "curve": "exp"}}],
                    "echo": {"steps": 2, "feedback": 0.4, "mix": 0.3}},
           "noise": {"layers": [{"wave": "noise", "length": 0.05, "envelope": {"release": 0.2}}]})";
    MusicDefinition m = Parse(Track(inst,
                                    R"("tune": {"instrument": "bell", "notes": "C5 E5 G5 C6"},
                                       "hit": {"instrument": "noise", "notes": ". . . x"})",
                                    R"({"patterns": ["tune", "hit"]})", R"("loop": false)"))
                            .music;
    Rendered a = RenderMusicDef(m), b = RenderMusicDef(m);
    EXPECT_EQ(a.loopStart, -1);
    EXPECT_GT(double(a.samples.size()) / kRate, 0.5 + 1.0);  // 4 steps = 0.5 s, then the ringing
    EXPECT_LT(MaxAbs(a.samples, a.samples.size() - 100, a.samples.size()), 0.002f);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    EXPECT_EQ(0, std::memcmp(a.samples.data(), b.samples.data(), a.samples.size() * sizeof(float)));
    // Only the seed changes, which has to alter the noise; the bell is a plain sine. The lengths
    // may differ as well, so the comparison covers the shorter render.
    m.seed += 1;
    Rendered c = RenderMusicDef(m);
    EXPECT_NE(0, std::memcmp(a.samples.data(), c.samples.data(),
                             std::min(a.samples.size(), c.samples.size()) * sizeof(float)));
    EXPECT_FLOAT_EQ(a.peak, MaxAbs(a.samples, 0, a.samples.size()));
}
