#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RenderContext;
class Camera;
struct WorldView;

// Draws one frame into the context's current target: black bars, the main camera's background over the
// view, every registered world renderer by sorting order (then creation order), then the overlay passes
// (the UI canvas). Nothing here allocates after the first frames.
namespace RenderPass {
void RenderFrame(RenderContext& ctx);
// The world only (background and renderers), clipped to the view.
void DrawWorld(RenderContext& ctx);
// The world-to-pixel mapping of a camera (nullptr: the default camera at the origin, half-height 10).
WorldView ViewOf(const RenderContext& ctx, const Camera* camera);
// Reads the view back as tightly packed RGB24 rows (top row first). False on failure.
bool ReadView(RenderContext& ctx, std::vector<uint8_t>& rgb, int& width, int& height);
// Writes the view as a PNG file. False after a log line on failure.
bool SavePng(RenderContext& ctx, const std::string& file);
// Draw calls of the last DrawWorld (benchmarks and tests).
int lastDrawCalls();
// Whether the last frame drew the world (false when an opaque layer covered the whole view).
bool lastWorldDrawn();
// Pixels the last RenderFrame's triangles covered, in views' worth (1: the whole view once).
double lastFilledScreens(const RenderContext& ctx);
}  // namespace RenderPass
