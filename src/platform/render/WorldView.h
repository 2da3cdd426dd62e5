#pragma once

#include "platform/Math.h"

// The camera's mapping from world units to render-target pixels for one frame (y grows downwards in
// pixels, upwards in the world).
struct WorldView {
    float camX = 0, camY = 0;
    float ppu = 1;  // pixels per world unit for this camera
    float viewX = 0, viewY = 0, viewW = 0, viewH = 0;

    Vector2 ToPixel(Vector2 w) const {
        return {viewX + viewW * 0.5f + (w.x - camX) * ppu, viewY + viewH * 0.5f - (w.y - camY) * ppu};
    }
    // Whether a circle around a world point may touch the view.
    bool Visible(Vector2 w, float radius) const {
        float hw = viewW * 0.5f / ppu + radius, hh = viewH * 0.5f / ppu + radius;
        return w.x > camX - hw && w.x < camX + hw && w.y > camY - hh && w.y < camY + hh;
    }
};
