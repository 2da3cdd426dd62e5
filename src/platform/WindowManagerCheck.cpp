/*
 * Asks the X server whether a window manager has announced itself on the root window, using Xlib
 * functions looked up at run time. Where the question can't be put, the answer is true.
 */
#include "platform/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

bool WindowManagerHandlesFullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the struct the caller has, so it must be
    // filled in before the call.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // SDL has libX11 loaded already; its few calls are looked up there rather than linked, so the game
    // needs no X11 library of its own.
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return true;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    using RootOf = ::Window (*)(Display*);
    auto intern = reinterpret_cast<InternAtom>(SDL_LoadFunction(x11, "XInternAtom"));
    auto get = reinterpret_cast<GetProperty>(SDL_LoadFunction(x11, "XGetWindowProperty"));
    auto release = reinterpret_cast<Free>(SDL_LoadFunction(x11, "XFree"));
    auto root = reinterpret_cast<RootOf>(SDL_LoadFunction(x11, "XDefaultRootWindow"));
    bool managed = true;
    if (intern && get && release && root) {
        Display* display = info.info.x11.display;
        // True means the atom isn't created when absent; 0 then shows that nobody has used the
        // name, so no manager is there.
        Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", True);
        managed = false;
        if (check != 0) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (get(display, root(display), check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after,
                    &data) == Success &&
                data) {
                // A property of another type also returns Success, but with 0 items. The buffer is
                // released whatever the count.
                managed = items == 1;
                release(data);
            }
        }
    }
    SDL_UnloadObject(x11);
    return managed;
#else
    (void)window;
    return true;
#endif
}
