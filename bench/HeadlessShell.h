#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Options.h"

// The headless application shell the drawing benchmarks run in.
namespace HeadlessShell {
// Opens the shell on the named renderer ("opengl" or "software").
inline bool Open(Application& app, const char* renderer) {
    Log::SetQuiet(true);
    setenv("SDL_RENDER_DRIVER", renderer, 1);
    Options o;
    o.headless = true;
    bool ok = app.Init(o);
    unsetenv("SDL_RENDER_DRIVER");
    return ok;
}

// Waits until the renderer has really drawn the frame (llvmpipe works behind the command queue).
inline void Sync(Application& app) {
    uint8_t px[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(app.context().sdl, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}
}  // namespace HeadlessShell
