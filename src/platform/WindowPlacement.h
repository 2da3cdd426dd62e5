#pragma once

#include <vector>

struct SDL_Rect;

// Where the window was when the game last closed: position, size out of full screen, and whether it was
// in full screen. Kept in the stored settings.
struct WindowPlacement {
    static constexpr int kMinWidth = 180, kMinHeight = 320, kMaxSide = 16384;

    bool valid = false;  // a usable size was stored
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;

    static WindowPlacement Load();
    void Save() const;
    // Whether enough of the window (its top 40 pixels, 100 wide) lies on one of `displays` to grab it.
    bool VisibleOn(const std::vector<SDL_Rect>& displays) const;
    // Brings the size into the usable area (`usable`, one rectangle per display) of the display the
    // window can be grabbed on, and the place so that the window lies inside it; answers whether the
    // place is kept. On no display, the size fits the first one and the answer is false (the caller
    // centres the window). With no display known nothing changes.
    bool FitInto(const std::vector<SDL_Rect>& usable);
};
