#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

// A clip in the open device's format, with the two chunks the mixer plays: the whole clip and its looping
// part (from the loop start to the end). Both point into `bytes`; neither owns it.
struct AudioClipDevice {
    std::vector<uint8_t> data;       // the converted samples; empty when the device plays the clip's own
    const uint8_t* bytes = nullptr;  // `data`, or the clip's own samples (a mono 16-bit device at its rate)
    int frameBytes = 4;
    int frames = 0;
    int loopStartFrame = 0;
    Mix_Chunk whole{};
    Mix_Chunk body{};
};
