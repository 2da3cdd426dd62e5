#pragma once

#include <string>

#include "platform/Math.h"

struct SDL_Texture;

// A picture cut from a packed atlas page. Rasterised from an SVG at start-up for the window's scale.
// Owned by the sprite library; components hold plain pointers (sprites live for the whole run).
struct Sprite {
    std::string name;
    SDL_Texture* texture = nullptr;  // atlas page; nullptr for the magenta placeholder without a renderer
    int x = 0, y = 0, w = 0, h = 0;  // pixel rectangle on the page
    Vector2 pivot{0.5f, 0.5f};       // 0..1 from the bottom-left of the picture
    Vector2 sizeUnits{1, 1};         // world size when drawn at scale 1
};
