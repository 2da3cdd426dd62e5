#pragma once

#include <string>

#include "platform/Math.h"

struct SDL_Texture;

// A picture cut from a packed atlas page. Rasterised from an SVG at start-up for the window's scale.
// Owned by the sprite library; components hold plain pointers (sprites live for the whole run, and
// keep their address when the library rasterises again for a new window scale).
struct Sprite {
    std::string name;
    SDL_Texture* texture = nullptr;        // atlas page; nullptr when no renderer exists (pure logic runs)
    int x = 0, y = 0, w = 0, h = 0;        // pixel rectangle on the page
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the same rectangle as texture coordinates (v0 at the top)
    Vector2 pivot{0.5f, 0.5f};             // 0..1 from the bottom-left of the picture
    Vector2 sizeUnits{1, 1};               // world size when drawn at scale 1
    // The part of the picture that holds its visible pixels (a margin of clear texels kept, so filtering
    // at its edge reads the same as over the whole picture), as fractions from the bottom-left. Drawing
    // only this part fills fewer pixels and looks the same wherever clear pixels change nothing.
    float visibleX0 = 0, visibleY0 = 0, visibleX1 = 1, visibleY1 = 1;
    bool placeholder = false;  // the magenta stand-in for a missing or broken picture
    bool onDemand = false;     // rasterised when first drawn (SpriteLibrary::Realise)
};
