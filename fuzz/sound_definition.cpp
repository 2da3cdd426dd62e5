// Sound and music definitions (assets/audio/sfx and music). Every input is parsed with the strict
// reader; one that passes and is short is also rendered, as the clip library would (long ones only
// cost time: their length is already capped by the reader).
#include <cstdlib>
#include <string>

#include "FuzzKit.h"
#include "platform/audio/SynthDefinition.h"
#include "platform/audio/SynthRender.h"

namespace {
// Renders only what takes at most this many samples, to keep the run fast.
constexpr long kRenderLimit = 4L * Synth::kRate;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKit::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Synth::Definition def;
    std::string error;
    if (!Synth::ParseDefinition(FuzzKit::Text(data, size), def, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    Synth::Rendered out;
    if (def.kind == Synth::Definition::Kind::Sound) {
        if (Synth::PatchSamples(def.sound.patch, 0.f) > kRenderLimit) return 0;
        Synth::RenderSound(def.sound, out);
    } else {
        if (Synth::ArrangementSamples(def.music) > kRenderLimit) return 0;
        for (const Synth::Instrument& inst : def.music.instruments)
            if (Synth::PatchSamples(inst.patch, 8.f) > kRenderLimit) return 0;
        Synth::RenderMusic(def.music, out);
    }
    if (out.loopStart >= int(out.samples.size())) std::abort();
    return 0;
}
