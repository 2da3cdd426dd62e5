#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

// A clip converted to the open device's format, with the two chunks the mixer plays: the whole clip and
// its looping part (from the loop start to the end). Both point into `data`; neither owns it.
struct AudioClipDevice {
    std::vector<uint8_t> data;
    int frameBytes = 4;
    int frames = 0;
    int loopStartFrame = 0;
    Mix_Chunk whole{};
    Mix_Chunk body{};
};
