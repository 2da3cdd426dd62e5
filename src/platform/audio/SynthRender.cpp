#include "platform/audio/SynthRender.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>

namespace Synth {
namespace {

// Intro notes end with this fade just before the loop starts, so they never sound inside the loop.
constexpr float kIntroFadeSeconds = 0.01f;
// Samples of rendered notes a track holds at once while it is mixed (1 MB of floats).
constexpr size_t kNoteBatchSamples = size_t(1) << 18;

int SectionSteps(const MusicDefinition& d, const Section& s) {
    int steps = 0;
    for (int p : s.patterns) steps = std::max(steps, d.patterns[size_t(p)].steps);
    return steps;
}

int StepSample(long steps, double stepSeconds) {
    return int(std::llround(double(steps) * stepSeconds * kRate));
}

// A one-shot ends where it falls below half a step of 16-bit PCM for good.
void TrimTail(std::vector<float>& v) {
    size_t n = v.size();
    while (n > 1 && std::fabs(v[n - 1]) < 0.5f / 32768.f) --n;
    v.resize(n);
}

float Peak(const std::vector<float>& v) {
    float p = 0;
    for (float x : v) p = std::max(p, std::fabs(x));
    return p;
}

struct Event {
    int instrument;
    int start;  // sample
    float frequency;
    float gate;  // seconds
    float velocity;
    bool intro;
};

struct NoteKey {
    int instrument;
    uint32_t frequencyBits;
    int gateSamples;
    uint32_t velocityBits;
    bool operator<(const NoteKey& o) const {
        return std::tie(instrument, frequencyBits, gateSamples, velocityBits) <
               std::tie(o.instrument, o.frequencyBits, o.gateSamples, o.velocityBits);
    }
};

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

std::vector<Event> LayOut(const MusicDefinition& d) {
    std::vector<Event> events;
    const double stepSeconds = d.StepSeconds();
    long sectionStart = 0;
    for (size_t s = 0; s < d.arrangement.size(); ++s) {
        const Section& sec = d.arrangement[s];
        const int len = SectionSteps(d, sec);
        const float pitch = float(std::exp2(sec.transpose / 12.0));
        const bool intro = d.loop && int(s) < d.loopStart;
        for (int rep = 0; rep < sec.repeat; ++rep) {
            const long repStart = sectionStart + long(rep) * len;
            for (int pi : sec.patterns) {
                const Pattern& p = d.patterns[size_t(pi)];
                const Instrument& inst = d.instruments[size_t(p.instrument)];
                // A shorter pattern repeats to fill the section; a note never runs past the section's end.
                for (int off = 0; off < len; off += p.steps) {
                    for (const NoteEvent& n : p.notes) {
                        int at = off + n.step;
                        if (at >= len) continue;
                        int steps = std::min(n.steps, len - at);
                        Event e;
                        e.instrument = p.instrument;
                        e.start = StepSample(repStart + at, stepSeconds);
                        e.frequency = n.frequency > 0 ? n.frequency * pitch : 0.f;
                        e.gate = float(steps * stepSeconds * inst.gate);
                        e.velocity = n.velocity;
                        e.intro = intro;
                        events.push_back(e);
                    }
                }
            }
        }
        sectionStart += long(len) * sec.repeat;
    }
    return events;
}

// Adds a rendered note at `start`. In a loop (loopStart >= 0, buffer length = loop end) a tail past the
// end continues at the loop start, and an intro note fades out before the loop start.
void MixNote(const std::vector<float>& note, const Event& e, std::vector<float>& buf, int loopStart) {
    const int total = int(buf.size());
    if (loopStart < 0) {
        int n = std::min(int(note.size()), total - e.start);
        for (int i = 0; i < n; ++i) buf[size_t(e.start + i)] += note[size_t(i)];
        return;
    }
    if (e.intro) {
        const int fade = std::max(1, int(kIntroFadeSeconds * kRate));
        int n = std::min(int(note.size()), loopStart - e.start);
        for (int i = 0; i < n; ++i) {
            int idx = e.start + i;
            float w = idx >= loopStart - fade ? float(loopStart - idx) / float(fade) : 1.f;
            buf[size_t(idx)] += note[size_t(i)] * w;
        }
        return;
    }
    const int body = total - loopStart;
    if (e.start + int(note.size()) <= total) {
        float* out = buf.data() + e.start;
        for (size_t i = 0; i < note.size(); ++i) out[i] += note[i];
        return;
    }
    int idx = e.start;
    for (size_t i = 0; i < note.size(); ++i, ++idx) {
        if (idx >= total) idx = loopStart + (idx - total) % body;
        buf[size_t(idx)] += note[i];
    }
}

// Feedback echo of one instrument's bus, added with the bus itself into `mix`:
// e[n] = x[n-D] + feedback * e[n-D]; mix += x + amount * e. Only the last D values of e are kept (a ring),
// so the echo costs D samples of memory whatever the track's length. A looping bus is periodic, so its
// echo is the steady state: the loop is run through the delay until what is left of the first pass has
// died away, and the last pass is kept. That keeps the seam continuous.
void Echo(const std::vector<float>& bus, std::vector<float>& mix, int loopStart, int delay, float feedback,
          float amount) {
    if (delay <= 0 || amount <= 0) {
        for (size_t n = 0; n < bus.size(); ++n) mix[n] += bus[n];
        return;
    }
    const size_t d = size_t(delay);
    std::vector<float> ring(d, 0.f);
    size_t slot = 0;  // ring[slot] holds e[n - D]
    auto next = [&](float x) {
        const float e = x + feedback * ring[slot];
        ring[slot] = e;
        if (++slot == d) slot = 0;
        return e;
    };
    if (loopStart < 0) {
        // A one-shot keeps ringing after its end until the echo has died away.
        const size_t total = bus.size() + d * size_t(EchoRepeats(feedback));
        if (mix.size() < total) mix.resize(total, 0.f);
        for (size_t n = 0; n < total; ++n) {
            const float x = n < bus.size() ? bus[n] : 0.f;
            const float e = n < d ? 0.f : next(n - d < bus.size() ? bus[n - d] : 0.f);
            mix[n] += x + amount * e;
        }
        return;
    }
    const size_t intro = size_t(loopStart), body = bus.size() - intro;
    if (body == 0) return;
    // Passes until feedback^(passes * body / delay) is below 1e-6 of the signal.
    size_t passes = 2;
    if (feedback > 0.001f)
        passes = std::clamp<size_t>(
            size_t(std::ceil(std::log(1e-6) / std::log(feedback) * double(d) / double(body))) + 1, 2, 16);
    const size_t extended = intro + passes * body, last = intro + (passes - 1) * body;
    // The input is the intro followed by the loop again and again; `m` walks it D samples behind n.
    size_t m = 0;
    for (size_t n = 0; n < extended; ++n) {
        float e = 0.f;
        if (n >= d) {
            e = next(bus[m]);
            if (++m == bus.size()) m = intro;
        }
        if (n < intro)
            mix[n] += bus[n] + amount * e;
        else if (n >= last)
            mix[n - last + intro] += bus[n - last + intro] + amount * e;
    }
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& fn, unsigned maxThreads) {
    Parallel::For(count, fn, maxThreads);
}

int EchoRepeats(float feedback) {
    const int repeats = feedback > 0.001f ? int(std::ceil(std::log(1e-3) / std::log(feedback))) : 1;
    return std::clamp(repeats, 1, 64);
}

int ArrangementSamples(const MusicDefinition& def) {
    long steps = 0;
    for (const Section& s : def.arrangement) steps += long(SectionSteps(def, s)) * s.repeat;
    return StepSample(steps, def.StepSeconds());
}

int SectionStartSample(const MusicDefinition& def, int index) {
    long steps = 0;
    for (int i = 0; i < index && i < int(def.arrangement.size()); ++i)
        steps += long(SectionSteps(def, def.arrangement[size_t(i)])) * def.arrangement[size_t(i)].repeat;
    return StepSample(steps, def.StepSeconds());
}

void RenderSound(const SoundDefinition& def, Rendered& out) {
    const int n = std::max(1, PatchSamples(def.patch, 0.f));
    std::vector<float> raw(size_t(n), 0.f);
    RenderPatch(def.patch, 0.f, 0.f, 1.f, def.seed, raw.data(), n);
    out.loopStart = -1;
    if (def.loop && n >= 4) {
        // Blend the last `fade` samples into the first ones: sample L-1 is followed by raw[L] again.
        const int fade = std::clamp(int(std::lround(def.crossfade * kRate)), 1, n / 2);
        const int length = n - fade;
        out.samples.assign(raw.begin(), raw.begin() + length);
        for (int i = 0; i < fade; ++i) {
            float w = float(i) / float(fade);
            out.samples[size_t(i)] = raw[size_t(i)] * w + raw[size_t(length + i)] * (1.f - w);
        }
        out.loopStart = 0;
    } else {
        out.samples = std::move(raw);
        TrimTail(out.samples);
    }
    out.peak = Peak(out.samples);
}

void RenderMusic(const MusicDefinition& def, Rendered& out, unsigned threads) {
    const std::vector<Event> events = LayOut(def);
    const int total = std::max(1, ArrangementSamples(def));
    const int loopStart = def.loop ? std::min(SectionStartSample(def, def.loopStart), total - 1) : -1;

    int length = total;
    if (loopStart < 0)
        for (const Event& e : events)
            length =
                std::max(length, e.start + PatchSamples(def.instruments[size_t(e.instrument)].patch, e.gate));

    // Instruments without an echo go straight to the mix; each one with an echo gets a bus of its own,
    // which is echoed into the mix and freed before the next, so at most one bus is held at a time.
    std::vector<float> mix(size_t(length), 0.f);

    // Patterns repeat, so most notes recur with the same pitch, gate and velocity: each distinct note is
    // rendered once (in parallel: they are independent and seeded by what they are), then mixed in order.
    struct Note {
        const Event* first;
        uint32_t seed;
        std::vector<float> samples;
    };
    std::map<NoteKey, size_t> index;
    std::vector<Note> notes;
    std::vector<size_t> noteOf(events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        NoteKey key{e.instrument, Bits(e.frequency), int(std::lround(e.gate * kRate)), Bits(e.velocity)};
        auto [it, added] = index.emplace(key, notes.size());
        if (added) {
            uint32_t seed = Hash(Hash(def.seed, uint32_t(e.instrument)),
                                 Hash(key.frequencyBits, uint32_t(key.gateSamples)));
            notes.push_back({&e, seed, {}});
        }
        noteOf[i] = it->second;
    }
    auto echoed = [&](int instrument) { return def.instruments[size_t(instrument)].echoSteps > 0; };

    // Mixes the notes of the instruments `wanted` accepts into `out`. Distinct notes render in batches of
    // at most kNoteBatchSamples, so a track of many long notes never holds them all at once; each batch is
    // mixed (in event order) and freed before the next.
    auto mixNotes = [&](const auto& wanted, std::vector<float>& out) {
        std::vector<size_t> chosen;
        for (size_t k = 0; k < notes.size(); ++k)
            if (wanted(notes[k].first->instrument)) chosen.push_back(k);
        std::vector<size_t> batchOf(notes.size(), SIZE_MAX);
        size_t batches = 0;
        for (size_t c = 0, used = 0; c < chosen.size(); ++c) {
            const Event& e = *notes[chosen[c]].first;
            const size_t n =
                size_t(std::max(1, PatchSamples(def.instruments[size_t(e.instrument)].patch, e.gate)));
            if (c > 0 && used + n > kNoteBatchSamples) {
                ++batches;
                used = 0;
            }
            used += n;
            batchOf[chosen[c]] = batches;
        }
        for (size_t batch = 0, first = 0; first < chosen.size(); ++batch) {
            size_t end = first;
            while (end < chosen.size() && batchOf[chosen[end]] == batch) ++end;
            ParallelFor(
                end - first,
                [&](size_t k) {
                    Note& n = notes[chosen[first + k]];
                    const Instrument& inst = def.instruments[size_t(n.first->instrument)];
                    n.samples.assign(size_t(std::max(1, PatchSamples(inst.patch, n.first->gate))), 0.f);
                    RenderPatch(inst.patch, n.first->frequency, n.first->gate, n.first->velocity, n.seed,
                                n.samples.data(), int(n.samples.size()));
                },
                threads);
            for (size_t i = 0; i < events.size(); ++i)
                if (batchOf[noteOf[i]] == batch) MixNote(notes[noteOf[i]].samples, events[i], out, loopStart);
            for (size_t k = first; k < end; ++k) std::vector<float>().swap(notes[chosen[k]].samples);
            first = end;
        }
    };

    mixNotes([&](int instrument) { return !echoed(instrument); }, mix);
    const double stepSeconds = def.StepSeconds();
    for (size_t i = 0; i < def.instruments.size(); ++i) {
        if (!echoed(int(i))) continue;
        std::vector<float> bus(size_t(length), 0.f);
        mixNotes([&](int instrument) { return size_t(instrument) == i; }, bus);
        const Instrument& inst = def.instruments[i];
        Echo(bus, mix, loopStart, int(std::lround(inst.echoSteps * stepSeconds * kRate)), inst.echoFeedback,
             inst.echoMix);
    }
    for (float& s : mix) s *= def.gain;
    if (loopStart < 0) TrimTail(mix);
    out.samples = std::move(mix);
    out.loopStart = loopStart;
    out.peak = Peak(out.samples);
}

}  // namespace Synth
