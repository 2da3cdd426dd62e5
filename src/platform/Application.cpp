#include "platform/Application.h"

#include <SDL.h>

#include <cstdio>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
bool g_quit = false;
}

void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }

std::vector<std::function<void(const SDL_Event&)>>& Application::eventHandlers() {
    static std::vector<std::function<void(const SDL_Event&)>> handlers;
    return handlers;
}

bool Application::Init(const Options& options) {
    Time::SetHeadless(options.headless);
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "flakstorm: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

int Application::Run(Scene& scene, const Options& options) {
    g_quit = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    for (long frame = 0; !g_quit && (options.frames < 0 || frame < options.frames); ++frame) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) g_quit = true;
            for (auto& h : eventHandlers()) h(ev);
        }
        float dt;
        if (Time::headless()) {
            dt = Time::headlessFrameTime;
        } else {
            Uint64 now = SDL_GetPerformanceCounter();
            dt = float(double(now - last) / freq);
            last = now;
        }
        scene.Frame(dt);
        if (!Time::headless() && Time::targetFrameRate > 0) {
            // Sleep away what is left of this frame's share of a second.
            double budget = 1.0 / Time::targetFrameRate;
            double spent = double(SDL_GetPerformanceCounter() - last) / freq;
            if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000.0));
        }
    }
    return 0;
}

void Application::Shutdown() { SDL_Quit(); }
