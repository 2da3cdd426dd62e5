#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/audio/SynthDefinition.h"

// Turns definitions into mono float samples at Synth::kRate.
namespace Synth {

struct Rendered {
    std::vector<float> samples;
    // First sample of the looping part; -1 for a one-shot. The loop always runs to the last sample.
    int loopStart = -1;
    // Largest absolute sample value (before any conversion); 1 is full scale.
    float peak = 0.f;
};

// A one-shot sound covers its longest layer, release included. A looping sound is folded so that its
// end runs straight into its start: the last `crossfade` seconds are blended into the beginning.
void RenderSound(const SoundDefinition& def, Rendered& out);

// Music: the arrangement laid out on a grid of steps. A looping track is exactly as long as its
// arrangement, and notes that ring past the end continue at the loop start, so the seam is continuous.
// Notes of an intro (sections before `loopStart`) are faded out just before the loop begins. A one-shot
// track keeps its tails after the last step. Notes render on up to `threads` threads (this one included);
// the result does not depend on it.
void RenderMusic(const MusicDefinition& def, Rendered& out, unsigned threads = 8);

// Runs fn(0) .. fn(count - 1) on up to `maxThreads` threads (at most 8, this one included) and returns when
// all are done.
void ParallelFor(size_t count, const std::function<void(size_t)>& fn, unsigned maxThreads = 8);

// How many times a one-shot's echo with `feedback` repeats after the end before it has died away.
int EchoRepeats(float feedback);

// Length of the arrangement in samples (without tails).
int ArrangementSamples(const MusicDefinition& def);
// Start of section `index` in samples.
int SectionStartSample(const MusicDefinition& def, int index);

}  // namespace Synth
