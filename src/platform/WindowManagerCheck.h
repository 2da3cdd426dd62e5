#pragma once

struct SDL_Window;

// Whether a window manager looks after `window`, so that it carries out a full-screen request. On X11
// that is a manager announced on the root window (_NET_SUPPORTING_WM_CHECK); a bare X server has none.
// Other video systems always manage their windows.
bool WindowManagerHandlesFullscreen(SDL_Window* window);
