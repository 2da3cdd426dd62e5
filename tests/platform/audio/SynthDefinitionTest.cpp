/*
 * Checks ParseDefinition from both sides: text that must be refused with a message leading with
 * the field concerned, and text that must be accepted and turned into the right values. Sound and
 * Music wrap a fragment in an otherwise complete definition, so a case shows little more than the
 * part it is about. Refusals go through ExpectRefused, which compares the start of the message;
 * accepted text is checked field by field, including values the parser derives, such as a slide
 * from two frequencies. Nothing is rendered.
 */
#include "platform/audio/SynthDefinition.h"

#include <gtest/gtest.h>

#include <string>

using namespace Synth;

namespace {

// The text is pasted between the list brackets as it stands, so a string containing "}, {" can
// supply several layers.
std::string Sound(const std::string& layer) {
    return R"({"type": "sound", "layers": [)" + layer + "]}";
}

// A music definition with one melodic and one drum instrument; `extra` members go at the top.
std::string Music(const std::string& patterns, const std::string& arrangement, const std::string& extra = "",
                  const std::string& instruments = "") {
    // A non-empty `instruments` replaces both defaults instead of adding to them. Of the defaults,
    // lead names no pitch and follows the notes, while kick has a fixed frequency and can
    // therefore be played with hits ("x").
    std::string inst =
        instruments.empty()
            ? R"("lead": {"layers": [{"wave": "square"}]}, "kick": {"layers": [{"wave": "sine", "freq": 60, "length": 0.05}]})"
            : instruments;
    // `extra` is pasted in front of another member, so it has to end with a comma when it is not
    // empty.
    return R"({"type": "music", "tempo": 120, )" + extra + R"("instruments": {)" + inst +
           R"(}, "patterns": {)" + patterns + R"(}, "arrangement": [)" + arrangement + "]}";
}

// The object is left open on purpose: a case appends further members and then the closing brace.
// Used without that brace, it makes the whole text invalid JSON, and a case would fail for the
// wrong reason.
const std::string kSine = R"({"wave": "sine", "freq": 440, "length": 0.1)";

// The definition is refused with a message that starts with `error`.
void ExpectRefused(const std::string& text, const std::string& error) {
    Definition d;
    std::string got;
    EXPECT_FALSE(ParseDefinition(text, d, got)) << text;
    // rfind with position 0 can match at the very start alone, so this is a prefix test. The rest
    // of the message may be reworded without breaking the cases.
    EXPECT_EQ(got.rfind(error, 0), 0u) << "got \"" << got << "\" for " << text;
}

}  // namespace

TEST(SynthDefinition, BrokenDefinitionsNameTheFieldAndTheProblem) {
    // The expected paths count layers and arrangement entries from 0 but pattern steps from 1: in
    // "C4 D4 Q4" the bad note is step 3. Some texts lack several things at once, so the order of
    // the checks matters too: a music definition with empty instruments and no tempo must report
    // the tempo.
    struct Case {
        std::string text;
        std::string error;  // expected start of the message
    } cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "(top): expected an object"},
        {R"({"layers": []})", "type: missing"},
        {R"({"type": "noise"})", "type: expected \"sound\" or \"music\""},
        {R"({"type": "sound", "layers": []})", "layers: expected a non-empty list"},
        {R"({"type": "sound", "loud": 1, "layers": [)" + kSine + "}]}", "loud: unknown member"},
        {Sound(kSine + R"(, "atack": 1})"), "layers[0].atack: unknown member"},
        {Sound(R"({"wave": "sinus", "freq": 440, "length": 0.1})"), "layers[0].wave: expected sine"},
        {Sound(R"({"freq": 440, "length": 0.1})"), "layers[0].wave: missing"},
        {Sound(R"({"wave": "sine", "freq": "440", "length": 0.1})"), "layers[0].freq: expected a number"},
        {Sound(R"({"wave": "sine", "freq": 0, "length": 0.1})"),
         "layers[0].freq: must be between 1 and 20000"},
        {Sound(R"({"wave": "sine", "length": 0.1})"), "layers[0].freq: missing"},
        {Sound(R"({"wave": "sine", "freq": 440})"), "layers[0].length: missing"},
        {Sound(R"({"wave": "sine", "note": "H4", "length": 0.1})"), "layers[0].note: not a note name"},
        {Sound(R"({"wave": "sine", "note": "A4", "freq": 440, "length": 0.1})"),
         "layers[0].note: give either"},
        {Sound(kSine + R"(, "freqEnd": 220, "slide": 3})"), "layers[0].freqEnd: give either"},
        {Sound(kSine + R"(, "envelope": {"sustain": 2}})"),
         "layers[0].envelope.sustain: must be between 0 and 1"},
        {Sound(kSine + R"(, "envelope": {"curve": "log"}})"), "layers[0].envelope.curve: expected"},
        {Sound(kSine + R"(, "filter": {"cutoff": 100}})"), "layers[0].filter.type: missing"},
        {Sound(kSine + R"(, "arp": {"notes": []}})"), "layers[0].arp.notes: expected a list"},
        {Sound(kSine + R"(, "vibrato": {"shape": "wobbly"}})"), "layers[0].vibrato.shape: expected"},
        {Sound(kSine + "}, " + R"({"wave": "saw", "freq": 100, "length": 0.1, "gain": -1})"),
         "layers[1].gain: must be between"},
        {R"({"type": "sound", "seed": -3, "layers": [)" + kSine + "}]}", "seed: must be between"},
        {R"({"type": "music", "instruments": {}})", "tempo: missing"},
        {Music(R"("p": {"instrument": "drum", "notes": "x"})", R"({"patterns": ["p"]})"),
         "patterns.p.instrument: no instrument named \"drum\""},
        {Music(R"("p": {"instrument": "lead", "notes": "C4 D4 Q4"})", R"({"patterns": ["p"]})"),
         "patterns.p.notes step 3: not a note"},
        {Music(R"("p": {"instrument": "lead", "notes": "- C4"})", R"({"patterns": ["p"]})"),
         "patterns.p.notes step 1: \"-\" holds nothing"},
        {Music(R"("p": {"instrument": "lead", "notes": "C4 . -"})", R"({"patterns": ["p"]})"),
         "patterns.p.notes step 3: \"-\" holds nothing"},
        {Music(R"("p": {"instrument": "lead", "notes": "x . x ."})", R"({"patterns": ["p"]})"),
         "patterns.p.notes step 1: a hit (\"x\") needs an instrument of fixed-pitch layers"},
        {Music(R"("p": {"instrument": "lead", "notes": " | "})", R"({"patterns": ["p"]})"),
         "patterns.p.notes: has no steps"},
        {Music(R"("p": {"instrument": "kick", "notes": "x"})", R"({"patterns": ["p", "q"]})"),
         "arrangement[0].patterns[1]: no pattern named \"q\""},
        {Music(R"("p": {"instrument": "kick", "notes": "x"})", R"({"patterns": ["p"], "repeat": 0})"),
         "arrangement[0].repeat: must be between 1 and 256"},
        {Music(R"("p": {"instrument": "kick", "notes": "x"})", R"({"patterns": ["p"]})",
               R"("loopStart": 1, )"),
         "loopStart: must be between 0 and 0"},
        {Music(R"("p": {"instrument": "kick", "notes": "x"})", R"({"patterns": ["p"]})", "",
               R"("kick": {"layers": [{"wave": "sine", "freq": 60}], "echo": {"mix": 0.5}})"),
         "instruments.kick.echo.steps: missing"},
    };
    for (const Case& c : cases) ExpectRefused(c.text, c.error);
}

// Definitions that pass every range check but would render for hours (gigabytes of samples) are
// refused before anything renders, naming the field that makes them so long.
TEST(SynthDefinition, DefinitionsLongerThanTheClipCapAreRefused) {
    // 16 steps at 120 BPM and 4 steps a beat: 2 s a pass.
    const std::string bar = R"("p": {"instrument": "kick", "notes": "x . . . x . . . x . . . x . . ."})";
    // Each section is 256 passes of 2 s, 512 s. The first one alone is over the cap, so the
    // message names entry 0 and 512 s, not the 2048 s of all four.
    std::string sections;
    for (int i = 0; i < 4; ++i)
        sections += std::string(i ? ", " : "") + R"({"patterns": ["p"], "repeat": 256})";
    // The length is added up section by section, and the section that crosses the cap gets the
    // blame: 50 passes make 100 s, which is allowed, and 20 more make 140 s, so entry 1 is named.
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {Music(bar, sections, R"("loop": true, )"), "arrangement[0].repeat: makes the track last 512 s"},
        {Music(bar, R"({"patterns": ["p"], "repeat": 50}, {"patterns": ["p"], "repeat": 20})"),
         "arrangement[1].repeat: makes the track last 140 s"},
        // A one-shot's tail counts: a note's release, an echo dying away.
        {Music(bar, R"({"patterns": ["p"], "repeat": 50})", R"("loop": false, )",
               R"("kick": {"layers": [{"wave": "sine", "freq": 60, "length": 0.1,
                                       "envelope": {"release": 30}}]})"),
         "instruments.kick.layers: makes the track last 130 s"},
        {Music(bar, R"({"patterns": ["p"], "repeat": 50})", R"("loop": false, )",
               R"("kick": {"layers": [{"wave": "sine", "freq": 60, "length": 0.1}],
                           "echo": {"steps": 64, "feedback": 0.9}})"),
         "instruments.kick.echo: makes the track last"},
        {Music(bar, R"({"patterns": ["p"]})", R"("loop": true, )",
               R"("kick": {"layers": [{"wave": "sine", "freq": 60, "length": 100, "start": 30}]})"),
         "instruments.kick.layers[0]: makes every note last 130 s"},
        {Sound(R"({"wave": "sine", "freq": 60, "length": 120, "envelope": {"release": 5}})"),
         "layers[0]: makes the sound last 125 s; a clip may last at most 120 s"},
    };
    // Where the arrangement fits, the blame moves to the instrument: 100 s of passes plus a 30 s
    // release gives 130 s. An echo of 64 steps repeats every 8 s and fades slowly at feedback 0.9.
    // A single note can also be too long by itself, with start 30 + length 100 = 130 s, or length
    // 120 + release 5 = 125 s in a sound.
    for (const Case& c : cases) ExpectRefused(c.text, c.error);
    // Just under the cap is fine.
    Definition d;
    std::string error;
    // 60 passes of 2 s add up to 120 s, the most a clip may last, so the arrangement may reach the
    // limit itself.
    EXPECT_TRUE(ParseDefinition(Music(bar, R"({"patterns": ["p"], "repeat": 60})"), d, error)) << error;
}

TEST(SynthDefinition, SoundLayersMapTheirMembers) {
    // The "comment" member must be accepted although other unknown members are refused. The first
    // layer gives its pitch as a note together with freqEnd, which is allowed; the pairs refused
    // above are note with freq and freqEnd with slide.
    const std::string text = R"({"type": "sound", "gain": 0.5, "seed": 9, "loop": true, "crossfade": 0.02,
        "comment": "any text",
        "layers": [
          {"wave": "square", "duty": 0.25, "note": "A4", "freqEnd": 880, "length": 0.2, "start": 0.1,
           "envelope": {"attack": 0.01, "decay": 0.02, "sustain": 0.3, "release": 0.4, "curve": "exp"},
           "filter": {"type": "highpass", "cutoff": 300, "cutoffEnd": 900, "q": 2},
           "vibrato": {"rate": 5, "depth": 0.5, "shape": "triangle"}, "arp": {"notes": [0, 7], "step": 0.1}},
          {"wave": "noise", "length": 0.05}
        ]})";
    Definition d;
    std::string error;
    ASSERT_TRUE(ParseDefinition(text, d, error)) << error;
    ASSERT_EQ(d.kind, Definition::Kind::Sound);
    const SoundDefinition& s = d.sound;
    EXPECT_FLOAT_EQ(s.patch.gain, 0.5f);
    EXPECT_EQ(s.seed, 9u);
    EXPECT_TRUE(s.loop);
    EXPECT_FLOAT_EQ(s.crossfade, 0.02f);
    ASSERT_EQ(s.patch.layers.size(), 2u);
    const Layer& a = s.patch.layers[0];
    EXPECT_EQ(a.wave, Wave::Square);
    EXPECT_FLOAT_EQ(a.duty, 0.25f);
    EXPECT_FLOAT_EQ(a.frequency, 440.f);
    // The end frequency is not kept as such but turned into a slide in semitones, 12 * log2(880 /
    // 440) = 12. The logarithm is the reason for a tolerance here.
    EXPECT_NEAR(a.slide, 12.f, 1e-4);  // 440 -> 880 Hz is an octave
    EXPECT_FLOAT_EQ(a.length, 0.2f);
    EXPECT_FLOAT_EQ(a.start, 0.1f);
    EXPECT_FLOAT_EQ(a.envelope.release, 0.4f);
    EXPECT_EQ(a.envelope.curve, Curve::Exp);
    EXPECT_EQ(a.filter.type, FilterType::HighPass);
    EXPECT_FLOAT_EQ(a.filter.cutoffEnd, 900.f);
    EXPECT_EQ(a.vibrato.shape, Vibrato::Shape::Triangle);
    EXPECT_EQ(a.arp.notes.size(), 2u);
    // Naming a note fixes the layer's pitch just as naming a frequency does.
    EXPECT_TRUE(a.fixedPitch);
    EXPECT_EQ(s.patch.layers[1].wave, Wave::Noise);
    // Noise may leave the pitch out, and 0 then stands for none; a sine layer in a sound is
    // refused without one.
    EXPECT_FLOAT_EQ(s.patch.layers[1].frequency, 0.f);  // white noise
}

TEST(SynthDefinition, PatternsReadNotesHoldsChordsAndHits) {
    const std::string text =
        Music(R"("melody": {"instrument": "lead", "notes": "C4 - - . | E4+G4 - . A4", "velocity": 0.5},
                                      "beat": {"instrument": "kick", "notes": "x X o .", "velocity": 0.8})",
              R"({"patterns": ["melody", "beat"], "repeat": 2, "transpose": -2},
                                      {"patterns": ["beat"]})",
              R"("stepsPerBeat": 2, "loop": true, "loopStart": 1, )");
    Definition d;
    std::string error;
    ASSERT_TRUE(ParseDefinition(text, d, error)) << error;
    ASSERT_EQ(d.kind, Definition::Kind::Music);
    const MusicDefinition& m = d.music;
    EXPECT_EQ(m.stepsPerBeat, 2);
    EXPECT_EQ(m.loopStart, 1);
    // At 120 beats a minute a beat lasts 0.5 s, and 2 steps a beat make a step 0.25 s.
    EXPECT_DOUBLE_EQ(m.StepSeconds(), 0.25);
    // Instruments and patterns are looked up by index in the order of the text. Sorting them by
    // name would put kick before lead and beat before melody, and the checks below would read the
    // wrong entries.
    ASSERT_EQ(m.instruments.size(), 2u);
    EXPECT_FALSE(m.instruments[0].patch.layers[0].fixedPitch);  // no freq: follows the notes
    EXPECT_TRUE(m.instruments[1].patch.layers[0].fixedPitch);

    const Pattern& mel = m.patterns[0];
    // The bar line takes up no step, so two groups of four make 8. A chord becomes one note per
    // pitch, all with the same step and length, which gives 4 notes from 3 places.
    EXPECT_EQ(mel.steps, 8);
    ASSERT_EQ(mel.notes.size(), 4u);
    struct Expect {
        int step, steps;
        const char* note;
    } want[] = {{0, 3, "C4"}, {4, 2, "E4"}, {4, 2, "G4"}, {7, 1, "A4"}};
    // A note's length is its own step plus the holds after it: "C4 - -" starts at 0 and lasts 3,
    // and the chord at step 4 with one hold lasts 2. The rests at steps 3 and 6 leave no entry.
    for (size_t i = 0; i < 4; ++i) {
        float hz = 0;
        NoteFrequency(want[i].note, 2, hz);
        EXPECT_EQ(mel.notes[i].step, want[i].step) << i;
        EXPECT_EQ(mel.notes[i].steps, want[i].steps) << i;
        // The notes keep their written pitch; the section's transpose of -2 stays in the
        // arrangement and is not worked into the pattern, which the second section uses without
        // it.
        EXPECT_FLOAT_EQ(mel.notes[i].frequency, hz) << i;
        EXPECT_FLOAT_EQ(mel.notes[i].velocity, 0.5f) << i;
    }
    const Pattern& beat = m.patterns[1];
    ASSERT_EQ(beat.notes.size(), 3u);
    // The hit letter sets a level that the pattern's velocity scales: x gives 0.75 * 0.8 = 0.6, X
    // gives 0.8 and o gives 0.36.
    EXPECT_FLOAT_EQ(beat.notes[0].velocity, 0.75f * 0.8f);
    EXPECT_FLOAT_EQ(beat.notes[1].velocity, 1.0f * 0.8f);
    EXPECT_FLOAT_EQ(beat.notes[2].velocity, 0.45f * 0.8f);
    // A hit carries no pitch of its own, so its frequency is 0 and the instrument's fixed one
    // applies.
    EXPECT_EQ(beat.notes[2].frequency, 0.f);

    ASSERT_EQ(m.arrangement.size(), 2u);
    EXPECT_EQ(m.arrangement[0].repeat, 2);
    EXPECT_FLOAT_EQ(m.arrangement[0].transpose, -2.f);
    // Pattern names are resolved to indexes while parsing, so melody and beat become 0 and 1.
    EXPECT_EQ(m.arrangement[0].patterns, (std::vector<int>{0, 1}));
}
