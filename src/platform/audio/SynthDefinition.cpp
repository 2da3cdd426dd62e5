/*
 * Turns JSON text into a Definition, either a sound (a stack of layers) or a piece of music
 * (instruments, patterns and an arrangement). ParseDefinition parses the text, reads `type` and
 * hands the object to ParseSound or ParseMusic, which call one small parser for each nested
 * object. They all share one Reader, which checks types and ranges and puts the first problem,
 * with its path, in the caller's error string; a false return then travels straight up. Optional
 * members that are absent leave the output's defaults alone, so the structs must arrive freshly
 * constructed. Music is read in a fixed order, because patterns name instruments and the
 * arrangement names patterns.
 */
#include "platform/audio/SynthDefinition.h"

#include "platform/audio/SynthRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/JsonRecord.h"

namespace Synth {
namespace {

using Json = nlohmann::ordered_json;

// Reads members with type and range checks and keeps the first problem found, with its path.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    // Returns false in every case, so a check can be written as `return r.Fail(...)` or `test ||
    // Fail(...)`. Later problems don't overwrite the first one.
    bool Fail(const std::string& path, const std::string& problem) {
        if (error_.empty()) error_ = path + ": " + problem;
        return false;
    }
    bool ok() const { return error_.empty(); }

    bool Object(const Json& j, const std::string& path) {
        return j.is_object() || Fail(path, "expected an object");
    }

    // Every member must be one of `allowed` ("comment" is always allowed).
    bool Keys(const Json& j, const std::string& path, std::initializer_list<const char*> allowed) {
        // The iterator's key() below is only valid on an object, so this test must come first.
        // Parsers call Keys before they look up members, which spares them the same test.
        if (!Object(j, path)) return false;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "comment") continue;
            bool known = false;
            for (const char* a : allowed) known = known || it.key() == a;
            if (!known) return Fail(Join(path, it.key()), "unknown member");
        }
        return true;
    }

    // An absent member counts as success and leaves `out` as it was, which is how the struct
    // defaults survive. Both limits are inclusive and are tested in double, before the value is
    // narrowed to float.
    bool Number(const Json& j, const char* key, const std::string& path, float& out, double lo, double hi) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number()) return Fail(Join(path, key), "expected a number");
        double v = it->get<double>();
        // Written as a negated "inside the range" test, so that a NaN, for which both comparisons
        // are false, would be refused as well.
        if (!(v >= lo && v <= hi))
            return Fail(Join(path, key), "must be between " + Format(lo) + " and " + Format(hi));
        out = float(v);
        return true;
    }

    bool Integer(const Json& j, const char* key, const std::string& path, int& out, int lo, int hi) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        // Goes by how the number is written: 4 is accepted, while 4.0 is stored as floating point
        // and refused.
        if (!it->is_number_integer()) return Fail(Join(path, key), "expected a whole number");
        // Read in a wider type than `out`, so that a value too large for int is caught by the
        // range test instead of being cut down to something that looks valid.
        long long v = it->get<long long>();
        if (v < lo || v > hi)
            return Fail(Join(path, key), "must be between " + Format(lo) + " and " + Format(hi));
        out = int(v);
        return true;
    }

    bool Bool(const Json& j, const char* key, const std::string& path, bool& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_boolean()) return Fail(Join(path, key), "expected true or false");
        out = it->get<bool>();
        return true;
    }

    // `found` tells whether the member exists; a present member must be a string.
    bool String(const Json& j, const char* key, const std::string& path, std::string& out, bool& found) {
        auto it = j.find(key);
        // Absence is reported through `found` and not as an error, because only the caller knows
        // whether the member is required (a layer's `wave`) or optional (a `curve`).
        found = it != j.end();
        if (!found) return true;
        if (!it->is_string()) return Fail(Join(path, key), "expected a string");
        out = it->get<std::string>();
        return true;
    }

    static std::string Join(const std::string& path, const std::string& key) {
        // Top-level members are read with an empty path, so they are reported as "tempo" and not
        // ".tempo".
        return path.empty() ? key : path + "." + key;
    }

private:
    static std::string Format(double v) {
        char buf[32];
        // %g drops trailing zeros, so the limits read as 0.005 or 20000 in a message.
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    // Refers to the caller's string, which must outlive the reader. Empty means "no problem so
    // far", so it has to be empty before the first check.
    std::string& error_;
};

bool ParseCurve(Reader& r, const Json& j, const char* key, const std::string& path, Curve& out) {
    std::string s;
    bool found = false;
    if (!r.String(j, key, path, s, found)) return false;
    // The default depends on the field passed in: an envelope starts as Linear, a layer's pitch
    // slide as Exp.
    if (!found) return true;
    if (s == "linear")
        out = Curve::Linear;
    else if (s == "exp")
        out = Curve::Exp;
    else
        return r.Fail(Reader::Join(path, key), "expected \"linear\" or \"exp\", not \"" + s + "\"");
    return true;
}

bool ParseEnvelope(Reader& r, const Json& j, const std::string& path, Envelope& e) {
    if (!r.Keys(j, path, {"attack", "decay", "sustain", "release", "curve"})) return false;
    // The chain stops at the first bad member. Those before it have already been written, so `e`
    // is only meaningful when the result is true.
    return r.Number(j, "attack", path, e.attack, 0, 30) && r.Number(j, "decay", path, e.decay, 0, 30) &&
           r.Number(j, "sustain", path, e.sustain, 0, 1) && r.Number(j, "release", path, e.release, 0, 30) &&
           ParseCurve(r, j, "curve", path, e.curve);
}

bool ParseVibrato(Reader& r, const Json& j, const std::string& path, Vibrato& v) {
    if (!r.Keys(j, path, {"rate", "depth", "delay", "shape"})) return false;
    if (!(r.Number(j, "rate", path, v.rate, 0, 100) && r.Number(j, "depth", path, v.depth, 0, 48) &&
          r.Number(j, "delay", path, v.delay, 0, 30)))
        return false;
    std::string s;
    bool found = false;
    if (!r.String(j, "shape", path, s, found)) return false;
    if (!found) return true;
    if (s == "sine")
        v.shape = Vibrato::Shape::Sine;
    else if (s == "triangle")
        v.shape = Vibrato::Shape::Triangle;
    else if (s == "square")
        v.shape = Vibrato::Shape::Square;
    else if (s == "saw")
        v.shape = Vibrato::Shape::Saw;
    else
        return r.Fail(path + ".shape", "expected sine, triangle, square or saw, not \"" + s + "\"");
    return true;
}

bool ParseArp(Reader& r, const Json& j, const std::string& path, Arpeggio& a) {
    if (!r.Keys(j, path, {"notes", "step"})) return false;
    if (!r.Number(j, "step", path, a.step, 0.005, 10)) return false;
    auto it = j.find("notes");
    // Unlike the other lists of settings, an arpeggio has no useful default: once the object is
    // present, `notes` must hold at least one offset.
    if (it == j.end() || !it->is_array() || it->empty())
        return r.Fail(path + ".notes", "expected a list of semitone offsets");
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& n = (*it)[i];
        // The type test has to stay on the left, since get<double>() throws on a value that isn't
        // a number.
        if (!n.is_number() || std::fabs(n.get<double>()) > 48)
            return r.Fail(path + ".notes[" + std::to_string(i) + "]",
                          "expected semitones between -48 and 48");
        a.notes.push_back(n.get<float>());
    }
    return true;
}

bool ParseFilter(Reader& r, const Json& j, const std::string& path, Filter& f) {
    if (!r.Keys(j, path, {"type", "cutoff", "cutoffEnd", "q", "time"})) return false;
    std::string s;
    bool found = false;
    if (!r.String(j, "type", path, s, found)) return false;
    // FilterType::None can't be asked for by name; a layer goes unfiltered by leaving out the
    // whole `filter` object.
    if (!found) return r.Fail(path + ".type", "missing (lowpass, highpass or bandpass)");
    if (s == "lowpass")
        f.type = FilterType::LowPass;
    else if (s == "highpass")
        f.type = FilterType::HighPass;
    else if (s == "bandpass")
        f.type = FilterType::BandPass;
    else
        return r.Fail(path + ".type", "expected lowpass, highpass or bandpass, not \"" + s + "\"");
    // The lower limit of 10 applies only to a `cutoffEnd` that is written. Left out, it keeps its
    // default of 0, which means no sweep; an explicit 0 is refused.
    return r.Number(j, "cutoff", path, f.cutoff, 10, 20000) &&
           r.Number(j, "cutoffEnd", path, f.cutoffEnd, 10, 20000) && r.Number(j, "q", path, f.q, 0.1, 30) &&
           r.Number(j, "time", path, f.time, 0, 60);
}

// `instrument`: a layer of a music instrument, whose pitch follows the note unless it names its own.
bool ParseLayer(Reader& r, const Json& j, const std::string& path, bool instrument, Layer& l) {
    if (!r.Keys(j, path,
                {"wave", "duty", "freq", "note", "freqEnd", "transpose", "detune", "slide", "slideTime",
                 "slideCurve", "vibrato", "arp", "filter", "envelope", "gain", "start", "length"}))
        return false;
    std::string wave;
    bool found = false;
    if (!r.String(j, "wave", path, wave, found)) return false;
    if (!found) return r.Fail(path + ".wave", "missing (sine, square, triangle, saw or noise)");
    if (wave == "sine")
        l.wave = Wave::Sine;
    else if (wave == "square")
        l.wave = Wave::Square;
    else if (wave == "triangle")
        l.wave = Wave::Triangle;
    else if (wave == "saw")
        l.wave = Wave::Saw;
    else if (wave == "noise")
        l.wave = Wave::Noise;
    else
        return r.Fail(path + ".wave", "expected sine, square, triangle, saw or noise, not \"" + wave + "\"");

    // From the `note` block onwards this means "the layer names its own pitch", whether as `freq`
    // or as `note`. The checks on `fixedPitch`, a missing pitch and `freqEnd` all rely on that
    // wider meaning.
    bool hasFreq = j.contains("freq");
    if (!r.Number(j, "freq", path, l.frequency, 1, 20000)) return false;
    std::string note;
    bool hasNote = false;
    if (!r.String(j, "note", path, note, hasNote)) return false;
    if (hasNote) {
        if (hasFreq) return r.Fail(path + ".note", "give either freq or note, not both");
        if (!NoteFrequency(note.c_str(), int(note.size()), l.frequency))
            return r.Fail(path + ".note", "not a note name: \"" + note + "\"");
        hasFreq = true;
    }
    // Only an instrument layer that isn't noise and names no pitch follows the played note. An
    // instrument's square layer without `freq` gets false; the same layer with `note` "A4" gets
    // true and stays at 440 Hz.
    l.fixedPitch = hasFreq || (l.wave == Wave::Noise) || !instrument;
    // Noise may omit its pitch even in a sound: `frequency` then stays 0, which selects white
    // noise.
    if (!instrument && !hasFreq && l.wave != Wave::Noise)
        return r.Fail(path + ".freq", "missing (or give a note)");

    if (!(r.Number(j, "duty", path, l.duty, 0.01, 0.99) &&
          r.Number(j, "transpose", path, l.transpose, -48, 48) &&
          r.Number(j, "detune", path, l.detune, -100, 100) && r.Number(j, "slide", path, l.slide, -96, 96) &&
          r.Number(j, "slideTime", path, l.slideTime, 0, 60) &&
          ParseCurve(r, j, "slideCurve", path, l.slideCurve) && r.Number(j, "gain", path, l.gain, 0, 4) &&
          r.Number(j, "start", path, l.start, 0, 60)))
        return false;
    if (j.contains("freqEnd")) {
        if (j.contains("slide")) return r.Fail(path + ".freqEnd", "give either freqEnd or slide, not both");
        // The conversion below divides by `l.frequency`, which is still 0 when no pitch was given,
        // for example for white noise.
        if (!hasFreq) return r.Fail(path + ".freqEnd", "needs freq or note");
        float end = 0;
        if (!r.Number(j, "freqEnd", path, end, 1, 20000)) return false;
        // The end pitch is stored as a slide in semitones, 12 for each octave: from 440 to 880 Hz
        // gives 12 * log2(2) = 12, and from 880 to 220 Hz gives -24. That is why `slide` and
        // `freqEnd` exclude each other.
        l.slide = float(12.0 * std::log2(double(end) / l.frequency));
    }
    // A sound has no note to take a gate from, so its layers must state a length. An instrument
    // layer may leave it out and keep the default of -1, "use the note's gate"; a written length
    // can't be negative, so the two cases can't be confused.
    if (j.contains("length")) {
        if (!r.Number(j, "length", path, l.length, 0, 120)) return false;
    } else if (!instrument) {
        return r.Fail(path + ".length", "missing (seconds the layer is held)");
    }
    // `j` is const, so j["envelope"] requires the member to exist. The contains() test must
    // therefore come first, here and for the three objects below.
    if (j.contains("envelope") && !ParseEnvelope(r, j["envelope"], path + ".envelope", l.envelope))
        return false;
    if (j.contains("vibrato") && !ParseVibrato(r, j["vibrato"], path + ".vibrato", l.vibrato)) return false;
    if (j.contains("arp") && !ParseArp(r, j["arp"], path + ".arp", l.arp)) return false;
    if (j.contains("filter") && !ParseFilter(r, j["filter"], path + ".filter", l.filter)) return false;
    return true;
}

bool ParseLayers(Reader& r, const Json& j, const std::string& path, bool instrument, Patch& patch) {
    auto it = j.find("layers");
    if (it == j.end() || !it->is_array() || it->empty())
        return r.Fail(Reader::Join(path, "layers"), "expected a non-empty list of layers");
    for (size_t i = 0; i < it->size(); ++i) {
        // A new Layer for every entry, so that members left out of one layer get the defaults and
        // not the previous layer's values. It joins the patch only once it has parsed completely.
        Layer l;
        if (!ParseLayer(r, (*it)[i], Reader::Join(path, "layers[" + std::to_string(i) + "]"), instrument, l))
            return false;
        patch.layers.push_back(std::move(l));
    }
    return true;
}

// Fails `field` when `seconds` of rendering exceed the cap on a clip's length.
bool WithinClipLength(Reader& r, const std::string& field, double seconds, const char* what) {
    // A length exactly at the cap passes. `what` begins the message, which then reads like "makes
    // the sound last 75 s; ...".
    if (seconds <= kMaxClipSeconds) return true;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %.0f s; a clip may last at most %.0f s", what, seconds,
                  kMaxClipSeconds);
    return r.Fail(field, buf);
}

// Every layer of a patch, alone, stays within the cap (start + length + release).
bool PatchWithinClipLength(Reader& r, const Patch& patch, const std::string& path, const char* what) {
    // The gate passed is 0. That makes no difference to a layer with its own length: start 0.5,
    // length 2 and release 1 count as 3.5 s. An instrument layer without one is measured by its
    // start and release alone.
    for (size_t i = 0; i < patch.layers.size(); ++i)
        if (!WithinClipLength(r, Reader::Join(path, "layers[" + std::to_string(i) + "]"),
                              double(LayerSamples(patch.layers[i], 0.f)) / kRate, what))
            return false;
    return true;
}

bool ParseSeed(Reader& r, const Json& j, uint32_t& seed) {
    // Goes through int because Integer works on int, which limits a written seed to 31 bits.
    // Without a `seed` member the default already in `seed` makes the round trip unchanged.
    int s = int(seed);
    if (!r.Integer(j, "seed", "", s, 0, 0x7FFFFFFF)) return false;
    seed = uint32_t(s);
    return true;
}

bool ParseSound(Reader& r, const Json& j, SoundDefinition& d) {
    if (!r.Keys(j, "", {"type", "gain", "seed", "loop", "crossfade", "layers"})) return false;
    // The length check measures the parsed layers, so it has to be the last link of the chain.
    // `false` tells the layer parser that there are no notes, which makes pitch and length
    // compulsory.
    return r.Number(j, "gain", "", d.patch.gain, 0, 4) && ParseSeed(r, j, d.seed) &&
           r.Bool(j, "loop", "", d.loop) && r.Number(j, "crossfade", "", d.crossfade, 0.001, 5) &&
           ParseLayers(r, j, "", false, d.patch) &&
           PatchWithinClipLength(r, d.patch, "", "makes the sound last");
}

// One pattern's note string: whitespace-separated steps; "|" marks bars for the reader and is skipped.
bool ParseNotes(Reader& r, const std::string& text, const std::string& path, const Instrument& inst,
                Pattern& p) {
    // A hit carries no pitch, so it is only accepted when no layer of the instrument needs one
    // from the note.
    bool allFixed = true;
    for (const Layer& l : inst.patch.layers) allFixed = allFixed && l.fixedPitch;
    size_t i = 0;
    int step = 0;
    int lastStart = -1;  // index into p.notes of the first note of the last sounding step
    // Each token takes exactly one step. "C4+E4 - . G4" stores C4 and E4 at step 0, lengthens both
    // to 2 steps, rests at step 2 and stores G4 at step 3, so the pattern is 4 steps long.
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '|'))
            ++i;
        if (i >= text.size()) break;
        size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' &&
               text[end] != '|')
            ++end;
        std::string tok = text.substr(i, end - i);
        i = end;
        std::string where = path + " step " + std::to_string(step + 1);
        if (tok == ".") {
            // Forgets the last note, so that a "-" after a rest is an error instead of stretching
            // a note across the gap.
            lastStart = -1;
        } else if (tok == "-") {
            if (lastStart < 0) return r.Fail(where, "\"-\" holds nothing (no note before it)");
            // Lengthens every note of the last sounding step, so a chord is held as a whole.
            // `lastStart` stays set, which lets several "-" in a row keep adding steps.
            for (size_t n = size_t(lastStart); n < p.notes.size(); ++n) p.notes[n].steps += 1;
        } else if (tok == "x" || tok == "X" || tok == "o") {
            if (!allFixed)
                return r.Fail(where, "a hit (\"" + tok + "\") needs an instrument of fixed-pitch layers");
            lastStart = int(p.notes.size());
            // The pitch is 0 because the fixed-pitch layers ignore it; the letter only chooses the
            // velocity: X is 1, x is 0.75 and o is 0.45.
            p.notes.push_back({step, 1, 0.f, tok == "X" ? 1.f : tok == "x" ? 0.75f : 0.45f});
        } else {
            // A note or a chord such as C4+E4+G4.
            lastStart = int(p.notes.size());
            size_t a = 0;
            // The `<=` lets a trailing "+" be noticed: in "C4+" the second round starts at the end
            // of the token and hands an empty name to NoteFrequency, which refuses it. After a
            // proper last note `a` is one past the size and the loop ends.
            while (a <= tok.size()) {
                size_t b = tok.find('+', a);
                if (b == std::string::npos) b = tok.size();
                float hz = 0;
                if (!NoteFrequency(tok.c_str() + a, int(b - a), hz))
                    return r.Fail(where, "not a note, rest (.), hold (-) or hit (x X o): \"" + tok + "\"");
                p.notes.push_back({step, 1, hz, 1.f});
                a = b + 1;
            }
        }
        ++step;
    }
    // Separators and bars alone add no steps, so a text such as "| |" ends up here just like an
    // empty one.
    if (step == 0) return r.Fail(path, "has no steps");
    p.steps = step;
    return true;
}

// The arrangement, and for a one-shot the longest tail after it (a note's release, an echo dying away),
// stay within the cap; so does every note an instrument plays.
bool MusicWithinClipLength(Reader& r, const MusicDefinition& d) {
    const double stepSeconds = d.StepSeconds();
    double seconds = 0;
    for (size_t s = 0; s < d.arrangement.size(); ++s) {
        const Section& sec = d.arrangement[s];
        int steps = 0;
        // Patterns of a section play together, so the longest sets its length. With patterns of 16
        // and 32 steps, a repeat of 2 and steps of 0.125 s, the section adds 32 * 2 * 0.125 = 8 s.
        for (int p : sec.patterns) steps = std::max(steps, d.patterns[size_t(p)].steps);
        seconds += double(steps) * sec.repeat * stepSeconds;
        const std::string field =
            "arrangement[" + std::to_string(s) + "]" + (sec.repeat > 1 ? ".repeat" : ".patterns");
        // Tested on the running total after each section, so the message points at the section
        // that first crosses the cap: at its `repeat` if it has more than one, otherwise at its
        // `patterns`.
        if (!WithinClipLength(r, field, seconds, "makes the track last")) return false;
    }
    for (const Instrument& in : d.instruments) {
        const std::string path = "instruments." + in.name;
        if (!PatchWithinClipLength(r, in.patch, path, "makes every note last")) return false;
        // A looping track has no tail to add. The check above still applies to it, because it
        // limits the notes themselves.
        if (d.loop) continue;
        const double tail = double(PatchSamples(in.patch, 0.f)) / kRate;
        // The delay is rounded to whole samples before it is multiplied by the number of repeats:
        // 3 steps of 0.125 s are 16537.5 samples, counted as 16538.
        const double echo =
            double(std::lround(in.echoSteps * stepSeconds * kRate)) * EchoRepeats(in.echoFeedback) / kRate;
        // The tail is added to the full arrangement, as if the instrument sounded right at its
        // end. Testing first without and then with the echo lets the message name whichever of the
        // two goes over the cap.
        if (!WithinClipLength(r, path + ".layers", seconds + tail, "makes the track last") ||
            !WithinClipLength(r, path + ".echo", seconds + tail + echo, "makes the track last"))
            return false;
    }
    return true;
}

bool ParseMusic(Reader& r, const Json& j, MusicDefinition& d) {
    if (!r.Keys(j, "",
                {"type", "tempo", "stepsPerBeat", "beatsPerBar", "gain", "seed", "loop", "loopStart",
                 "instruments", "patterns", "arrangement"}))
        return false;
    if (!j.contains("tempo")) return r.Fail("tempo", "missing (beats per minute)");
    if (!(r.Number(j, "tempo", "", d.tempo, 30, 300) &&
          r.Integer(j, "stepsPerBeat", "", d.stepsPerBeat, 1, 12) &&
          r.Integer(j, "beatsPerBar", "", d.beatsPerBar, 1, 16) && r.Number(j, "gain", "", d.gain, 0, 4) &&
          ParseSeed(r, j, d.seed) && r.Bool(j, "loop", "", d.loop)))
        return false;

    // These map names to positions in `d.instruments` and `d.patterns`. They are needed only while
    // parsing; the definition itself keeps the indices, which stay valid while the vectors grow.
    std::map<std::string, int> instrumentIndex, patternIndex;
    auto inst = j.find("instruments");
    if (inst == j.end() || !inst->is_object() || inst->empty())
        return r.Fail("instruments", "expected an object of named instruments");
    for (auto it = inst->begin(); it != inst->end(); ++it) {
        // This object's keys are free names, so it doesn't go through Keys and has to skip
        // "comment" itself. The same goes for `patterns` below.
        if (it.key() == "comment") continue;
        std::string path = "instruments." + it.key();
        Instrument in;
        in.name = it.key();
        const Json& v = it.value();
        if (!r.Keys(v, path, {"layers", "gain", "gate", "echo"})) return false;
        if (!(r.Number(v, "gain", path, in.patch.gain, 0, 4) && r.Number(v, "gate", path, in.gate, 0.05, 1) &&
              ParseLayers(r, v, path, true, in.patch)))
            return false;
        if (v.contains("echo")) {
            const Json& e = v["echo"];
            std::string ep = path + ".echo";
            if (!(r.Keys(e, ep, {"steps", "feedback", "mix"}) &&
                  r.Number(e, "steps", ep, in.echoSteps, 0.25, 64) &&
                  r.Number(e, "feedback", ep, in.echoFeedback, 0, 0.9) &&
                  r.Number(e, "mix", ep, in.echoMix, 0, 1)))
                return false;
            // A written value is at least 0.25, so anything at or below 0 is the untouched default
            // and means the member was left out.
            if (in.echoSteps <= 0) return r.Fail(ep + ".steps", "missing (delay in steps)");
        }
        // Must come before the push: the vector's size is then the index the new instrument will
        // get, and `in.name` hasn't been moved away yet.
        instrumentIndex[in.name] = int(d.instruments.size());
        d.instruments.push_back(std::move(in));
    }

    auto pats = j.find("patterns");
    if (pats == j.end() || !pats->is_object() || pats->empty())
        return r.Fail("patterns", "expected an object of named patterns");
    for (auto it = pats->begin(); it != pats->end(); ++it) {
        if (it.key() == "comment") continue;
        std::string path = "patterns." + it.key();
        const Json& v = it.value();
        if (!r.Keys(v, path, {"instrument", "notes", "velocity"})) return false;
        std::string instName, notes;
        bool found = false;
        if (!r.String(v, "instrument", path, instName, found)) return false;
        if (!found) return r.Fail(path + ".instrument", "missing");
        // Only finds instruments that are already registered, so the loop above must have
        // finished, whatever order the members have in the JSON.
        auto ii = instrumentIndex.find(instName);
        if (ii == instrumentIndex.end())
            return r.Fail(path + ".instrument", "no instrument named \"" + instName + "\"");
        if (!r.String(v, "notes", path, notes, found)) return false;
        if (!found) return r.Fail(path + ".notes", "missing");
        float velocity = 1.f;
        if (!r.Number(v, "velocity", path, velocity, 0, 4)) return false;
        Pattern p;
        p.name = it.key();
        p.instrument = ii->second;
        // Needs the resolved instrument, since its layers decide whether hits are allowed.
        if (!ParseNotes(r, notes, path + ".notes", d.instruments[size_t(ii->second)], p)) return false;
        // Scales the velocities that the note text gave: an "x" (0.75) in a pattern with velocity
        // 0.5 ends up at 0.375.
        for (NoteEvent& n : p.notes) n.velocity *= velocity;
        patternIndex[p.name] = int(d.patterns.size());
        d.patterns.push_back(std::move(p));
    }

    auto arr = j.find("arrangement");
    if (arr == j.end() || !arr->is_array() || arr->empty())
        return r.Fail("arrangement", "expected a non-empty list of sections");
    for (size_t s = 0; s < arr->size(); ++s) {
        std::string path = "arrangement[" + std::to_string(s) + "]";
        const Json& v = (*arr)[s];
        if (!r.Keys(v, path, {"patterns", "repeat", "transpose"})) return false;
        Section sec;
        if (!(r.Integer(v, "repeat", path, sec.repeat, 1, 256) &&
              r.Number(v, "transpose", path, sec.transpose, -24, 24)))
            return false;
        auto list = v.find("patterns");
        if (list == v.end() || !list->is_array() || list->empty())
            return r.Fail(path + ".patterns", "expected a non-empty list of pattern names");
        for (size_t k = 0; k < list->size(); ++k) {
            const Json& name = (*list)[k];
            std::string where = path + ".patterns[" + std::to_string(k) + "]";
            if (!name.is_string()) return r.Fail(where, "expected a pattern name");
            auto pi = patternIndex.find(name.get<std::string>());
            if (pi == patternIndex.end())
                return r.Fail(where, "no pattern named \"" + name.get<std::string>() + "\"");
            // Stores the index only, so a pattern can appear in many sections without being
            // copied.
            sec.patterns.push_back(pi->second);
        }
        d.arrangement.push_back(std::move(sec));
    }
    // Read last because its upper limit is the last section's index: with 4 sections, 0 to 3 are
    // accepted. The arrangement is known to be non-empty here, so the limit is at least 0.
    if (!r.Integer(j, "loopStart", "", d.loopStart, 0, int(d.arrangement.size()) - 1)) return false;
    return MusicWithinClipLength(r, d);
}

}  // namespace

// Pass a freshly constructed `out`: the parsers append to its lists and rely on its defaults. When
// the result is false it may be partly filled and shouldn't be used.
bool ParseDefinition(std::string_view text, Definition& out, std::string& error) {
    // Needed because the Reader keeps an existing message: text left from an earlier call would
    // hide the new problem.
    error.clear();
    Json j;
    std::string why;
    if (!JsonRecord::Parse(text, j, why)) {
        error = "not valid JSON: " + why;
        return false;
    }
    Reader r(error);
    if (!r.Object(j, "(top)")) return false;
    std::string type;
    bool found = false;
    if (!r.String(j, "type", "", type, found)) return false;
    if (!found) return r.Fail("type", "missing (\"sound\" or \"music\")");
    if (type == "sound") {
        out.kind = Definition::Kind::Sound;
        return ParseSound(r, j, out.sound);
    }
    if (type == "music") {
        out.kind = Definition::Kind::Music;
        return ParseMusic(r, j, out.music);
    }
    return r.Fail("type", "expected \"sound\" or \"music\", not \"" + type + "\"");
}

}  // namespace Synth
