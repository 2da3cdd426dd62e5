/*
 * Keeps the window's position, size and full-screen state in PlayerPrefs between runs; Load judges
 * only the stored size, so a placement it marks valid can still lie off screen, which VisibleOn
 * tests separately.
 */
#include "platform/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

#include "platform/PlayerPrefs.h"

WindowPlacement WindowPlacement::Load() {
    WindowPlacement p;
    if (!PlayerPrefs::HasKey("windowWidth") || !PlayerPrefs::HasKey("windowHeight")) return p;
    p.x = PlayerPrefs::GetInt("windowX", 0);
    p.y = PlayerPrefs::GetInt("windowY", 0);
    p.width = PlayerPrefs::GetInt("windowWidth", 0);
    p.height = PlayerPrefs::GetInt("windowHeight", 0);
    p.fullscreen = PlayerPrefs::GetInt("windowFullscreen", 0) == 1;
    // A hand-edited or stale size is clamped into what a window can be.
    p.valid = p.width > 0 && p.height > 0;
    // valid was decided from the raw numbers, so a stored width of 0 leaves it false even though
    // width becomes 180 here.
    p.width = std::clamp(p.width, kMinWidth, kMaxSide);
    p.height = std::clamp(p.height, kMinHeight, kMaxSide);
    return p;
}

void WindowPlacement::Save() const {
    // Without a positive size, the placement stored earlier is kept as it was.
    if (width <= 0 || height <= 0) return;
    PlayerPrefs::SetInt("windowX", x);
    PlayerPrefs::SetInt("windowY", y);
    PlayerPrefs::SetInt("windowWidth", width);
    PlayerPrefs::SetInt("windowHeight", height);
    PlayerPrefs::SetInt("windowFullscreen", fullscreen ? 1 : 0);
}

bool WindowPlacement::VisibleOn(const std::vector<SDL_Rect>& displays) const {
    // The strip is centred on the window: at width 800 it spans x + 350 to x + 450. Below a width
    // of 100, max keeps it from starting left of x.
    SDL_Rect grip{x + std::max(0, width / 2 - 50), y, 100, 40};
    for (const SDL_Rect& d : displays) {
        SDL_Rect overlap;
        if (SDL_IntersectRect(&grip, &d, &overlap) && overlap.w >= 40 && overlap.h >= 20) return true;
    }
    return false;
}
