#pragma once

#include <string_view>

// A gamepad made by SDL's virtual joystick driver, for scripts and tests: its sticks and buttons go
// through SDL's game-controller layer and arrive as the same events a real pad sends, so whatever
// the game does with a pad (opening it, the stick dead zone, the button map, the device in use) is
// played for real. One pad at a time; the game opens it on the device-added event like any other.
class VirtualGamepad {
public:
    // Plugs the pad in; false (after a log line) when SDL has no virtual joysticks or one is in.
    static bool Attach();
    // Unplugs it (the game sees the device-removed event); harmless when none is attached.
    static void Detach();
    static bool attached();
    // An axis by SDL's name (leftx, lefty, rightx, righty, lefttrigger, righttrigger), -1..1 with y
    // up as in the game; false for an unknown name or with no pad.
    static bool SetAxis(std::string_view name, float value);
    // A button by SDL's name (a, b, x, y, back, start, leftshoulder, dpup, ...); false likewise.
    static bool SetButton(std::string_view name, bool down);
};
