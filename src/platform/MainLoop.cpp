/*
 * Calls the frame function until it answers false, then finish: in a blocking loop on a desktop,
 * or from browser callbacks that share a heap-held Loop.
 */
#include "platform/MainLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <utility>

namespace {
struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void AnimationFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    const int code = loop->finish();
    // The main loop is already cancelled, so no later callback gets this pointer.
    delete loop;
    std::fflush(stdout);
    EM_ASM(
        {
            if (Module.onGameExit) Module.onGameExit($0);
        },
        code);
}
}  // namespace

int MainLoop::Run(std::function<bool()> frame, std::function<int()> finish) {
    // The loop outlives main's stack: it is freed after its last frame.
    auto* loop = new Loop{std::move(frame), std::move(finish)};
    // A rate of 0 follows the browser's animation frames; false lets this call return.
    emscripten_set_main_loop_arg(AnimationFrame, loop, 0, false);
    return 0;
}
#else
int MainLoop::Run(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}
#endif
