/*
 * Passes an address to SDL to open, or to the replacement function when one is set, and logs SDL's
 * error if opening fails.
 */
#include "platform/SystemBrowser.h"

#include <SDL.h>

#include "platform/Log.h"

namespace {
bool (*g_opener)(const std::string&) = nullptr;
}

bool SystemBrowser::Open(const std::string& address) {
    if (g_opener) return g_opener(address);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Line(std::string("Can't open the browser: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SystemBrowser::SetOpener(bool (*opener)(const std::string&)) {
    g_opener = opener;
}
