#pragma once

#include <functional>
#include <vector>

struct SDL_Renderer;

// What a drawing pass needs: the SDL renderer and the letterboxed 9:16 view inside the window (pixels).
struct RenderContext {
    SDL_Renderer* sdl = nullptr;
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
    float pixelsPerUnit = 1;  // world units to pixels
};

namespace Graphics {
// The live context, or nullptr when nothing is rendered (pure logic tests).
RenderContext* context();
void SetContext(RenderContext* ctx);
// Passes drawn after the world, in order (the UI canvas registers itself here).
std::vector<std::function<void(RenderContext&)>>& overlayPasses();
}  // namespace Graphics
