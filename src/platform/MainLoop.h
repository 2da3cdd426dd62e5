#pragma once

#include <functional>

// The frame loop as each platform drives it. A desktop program blocks in a loop of its own; a browser
// owns the loop and calls back once per animation frame, so there main returns at once and the game
// lives on after it. The game writes one frame function and one end for both.
namespace MainLoop {
// Calls `frame` until it answers false, then `finish`, whose answer is the exit code. On a desktop this
// blocks and returns that code. In a browser it returns 0 at once, and the page learns the exit code
// from Module.onGameExit after the last frame. Both functions must stay callable until `finish` is done.
int Run(std::function<bool()> frame, std::function<int()> finish);
}  // namespace MainLoop
