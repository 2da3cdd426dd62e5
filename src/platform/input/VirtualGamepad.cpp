#include "platform/input/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace {
int g_index = -1;  // SDL's device index of the attached pad, -1 without one
SDL_Joystick* g_joystick =
    nullptr;  // opened here only to set its state; SDL counts the game's own open apart
}  // namespace

bool VirtualGamepad::attached() {
    return g_joystick != nullptr;
}

bool VirtualGamepad::Attach() {
    if (g_joystick) {
        Log::Line("Virtual gamepad: one is already attached");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Line(std::string("Virtual gamepad: no gamepad support: ") + SDL_GetError());
        return false;
    }
    // A headless or unfocused window gets no pad events otherwise, and a scripted pad has no window to focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Flakstorm virtual gamepad";
    g_index = SDL_JoystickAttachVirtualEx(&desc);
    if (g_index >= 0) g_joystick = SDL_JoystickOpen(g_index);
    if (!g_joystick) {
        Log::Line(std::string("Virtual gamepad: cannot attach: ") + SDL_GetError());
        if (g_index >= 0) SDL_JoystickDetachVirtual(g_index);
        g_index = -1;
        return false;
    }
    return true;
}

void VirtualGamepad::Detach() {
    if (!g_joystick) return;
    SDL_JoystickClose(g_joystick);
    SDL_JoystickDetachVirtual(g_index);
    g_joystick = nullptr;
    g_index = -1;
}

bool VirtualGamepad::SetAxis(std::string_view name, float value) {
    SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    if (!g_joystick || axis == SDL_CONTROLLER_AXIS_INVALID) return false;
    value = std::clamp(value, -1.f, 1.f);
    // SDL's stick y grows downwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
    return SDL_JoystickSetVirtualAxis(g_joystick, axis, Sint16(value * 32767.f)) == 0;
}

bool VirtualGamepad::SetButton(std::string_view name, bool down) {
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (!g_joystick || button == SDL_CONTROLLER_BUTTON_INVALID) return false;
    return SDL_JoystickSetVirtualButton(g_joystick, button, down ? 1 : 0) == 0;
}
