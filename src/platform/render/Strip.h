#pragma once

#include "platform/Math.h"
#include "platform/render/Material.h"

class RenderBatch;
struct Sprite;

// One point of a drawn strip, already in pixels.
struct StripPoint {
    Vector2 pos;
    float halfWidth = 0;
    Color color;
    float u = 0;  // texture coordinate along the strip, in repeats
};

// Draws a ribbon through `points` with mitred joins. With a texture, pieces are cut at whole values of
// u so the picture repeats along the strip (atlas sprites cannot wrap by themselves). `texture` null:
// plain white.
void DrawStrip(RenderBatch& batch, const StripPoint* points, int count, const Sprite* texture,
               BlendMode blend);

// The shared scratch list of strip points (reused every frame; grows only during warm-up).
StripPoint* StripScratch(int count);
