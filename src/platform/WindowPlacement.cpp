#include "platform/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

#include "platform/PlayerPrefs.h"

namespace {
// A rectangle in 64-bit arithmetic, so that a place near the ends of the int range plus a size can't
// overflow.
struct Box {
    long long x, y, w, h;
};

Box BoxOf(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Width times height of the part `a` and `b` share (0 when they don't meet), and that part's sides.
long long Overlap(const Box& a, const Box& b, long long* w = nullptr, long long* h = nullptr) {
    long long ow = std::max(0LL, std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x));
    long long oh = std::max(0LL, std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y));
    if (w) *w = ow;
    if (h) *h = oh;
    return ow * oh;
}
}  // namespace

WindowPlacement WindowPlacement::Load() {
    WindowPlacement p;
    if (!PlayerPrefs::HasKey("windowWidth") || !PlayerPrefs::HasKey("windowHeight")) return p;
    p.x = PlayerPrefs::GetInt("windowX", 0);
    p.y = PlayerPrefs::GetInt("windowY", 0);
    p.width = PlayerPrefs::GetInt("windowWidth", 0);
    p.height = PlayerPrefs::GetInt("windowHeight", 0);
    p.fullscreen = PlayerPrefs::GetInt("windowFullscreen", 0) == 1;
    // A hand-edited or stale size is clamped into what a window can be; FitInto then fits it to a display.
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
    Box grip{(long long)x + std::max(0, width / 2 - 50), y, 100, 40};
    for (const SDL_Rect& d : displays) {
        long long w = 0, h = 0;
        Overlap(grip, BoxOf(d), &w, &h);
        if (w >= 40 && h >= 20) return true;
    }
    return false;
}

bool WindowPlacement::FitInto(const std::vector<SDL_Rect>& usable) {
    if (usable.empty()) return false;
    // The window belongs to the display it covers most; on none it is centred on the first.
    const Box window{x, y, width, height};
    const SDL_Rect* on = nullptr;
    long long most = 0;
    for (const SDL_Rect& a : usable)
        if (long long shared = Overlap(window, BoxOf(a)); shared > most) {
            most = shared;
            on = &a;
        }
    const SDL_Rect& area = on ? *on : usable.front();
    // The smallest window is kept where the display allows it; a display smaller than that sets the size.
    width = std::clamp(width, std::min(kMinWidth, area.w), std::max(1, area.w));
    height = std::clamp(height, std::min(kMinHeight, area.h), std::max(1, area.h));
    if (!on) return false;
    // Both ends lie inside the area, so inside the int range.
    x = int(std::clamp<long long>(x, area.x, (long long)area.x + area.w - width));
    y = int(std::clamp<long long>(y, area.y, (long long)area.y + area.h - height));
    return true;
}
