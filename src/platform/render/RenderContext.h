#pragma once

#include <functional>
#include <vector>

struct SDL_Renderer;

// What a drawing pass needs: the SDL renderer and the letterboxed 9:16 view inside the render target
// (pixels, origin top-left as SDL draws). Owned by the application for the whole run.
struct RenderContext {
    SDL_Renderer* sdl = nullptr;
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
    float pixelsPerUnit = 1;  // world units to pixels at the reference camera half-height of 10 units
    // Size of the whole render target (window back buffer or offscreen texture), pixels.
    int outputW = 0, outputH = 0;
    // Render-target pixels per window coordinate (mouse and touch positions); above 1 on high-DPI screens.
    float windowToPixels = 1;
    // The software renderer: pictures are drawn one by one there, because its geometry path is slow.
    bool software = false;
};

namespace Graphics {
// Fits the portrait 9:16 view centred into an output of the given pixel size (bars on the long side)
// and sets outputW/H, the view rectangle and pixelsPerUnit.
void FitView(RenderContext& ctx, int outputW, int outputH);
// The live context, or nullptr when nothing is rendered (pure logic tests).
RenderContext* context();
void SetContext(RenderContext* ctx);
// Asked before the world is drawn: one answering true has an opaque layer over the whole view, so the
// world is not drawn at all (the UI canvas registers its full-screen backdrops here).
std::vector<std::function<bool()>>& viewCovers();
bool ViewCovered();
// Passes drawn after the world, in order (the UI canvas registers itself here).
std::vector<std::function<void(RenderContext&)>>& overlayPasses();
// Run by SetContext when the context changes, with the outgoing and the incoming one, while the outgoing
// renderer still exists (caches free the textures they made with it here).
std::vector<std::function<void(RenderContext* previous, RenderContext* next)>>& contextChangeHooks();
}  // namespace Graphics
