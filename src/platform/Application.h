#pragma once

#include <functional>
#include <vector>

#include "platform/Options.h"

class Scene;
union SDL_Event;

// The application shell: window (or offscreen target when headless), renderer, and the frame loop
// (events -> scene frame -> render -> present -> 60 fps limiter). Headless frames are exactly 1/60 s.
class Application {
public:
    // Starts SDL and opens the window or offscreen target. False after printing a clear message.
    bool Init(const Options& options);
    // Runs frames until quit or `options.frames`, writing the requested screenshots. Returns the exit code.
    int Run(Scene& scene, const Options& options);
    void Shutdown();

    // Asks the loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    // Every SDL event of a frame is passed to these, in order (input registers here).
    static std::vector<std::function<void(const SDL_Event&)>>& eventHandlers();
};
