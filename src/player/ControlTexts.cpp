#include "player/ControlTexts.h"

#include "platform/input/Input.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kTouchScheme = 2, kSelfAimScheme = 3, kDesktopScheme = 4;

InputDevice Known(InputDevice device) { return device == InputDevice::None ? InputDevice::Keyboard : device; }

// Whether the player bound other keys (or buttons) than the game's own, which the summaries name.
bool KeysRebound() {
    static const InputBindings defaults = InputBindings::Defaults();
    const InputBindings& b = Input::bindings();
    return !std::equal(std::begin(b.keys), std::end(b.keys), std::begin(defaults.keys));
}
bool PadRebound() {
    static const InputBindings defaults = InputBindings::Defaults();
    const InputBindings& b = Input::bindings();
    return !std::equal(std::begin(b.pads), std::end(b.pads), std::begin(defaults.pads));
}
}  // namespace

const char* ControlTexts::HelpKey(int scheme, InputDevice device) {
    const bool selfAim = scheme == kSelfAimScheme;
    switch (Known(device)) {
        case InputDevice::Keyboard:
            if (KeysRebound()) return "CONTROLS KEYS BOUND";
            return selfAim ? "CONTROLS KEYS AUTO" : "CONTROLS KEYS";
        case InputDevice::Gamepad:
            if (PadRebound()) return "CONTROLS PAD BOUND";
            return selfAim ? "CONTROLS PAD AUTO" : "CONTROLS PAD";
        default:
            break;
    }
    switch (scheme) {
        case kTouchScheme: return "CONTROLS TOUCH";
        case kSelfAimScheme: return "CONTROLS ONE STICK";
        case kDesktopScheme: return "CONTROLS MOUSE";
        default: return "CONTROLS STICKS";
    }
}

std::string ControlTexts::TutorialKey(const std::string& task, int scheme, InputDevice device) {
    const InputDevice d = Known(device);
    const bool aiming = task == "TUTORIAL2", bomb = task == "TUTORIAL3";
    if (aiming && scheme == kSelfAimScheme) return task + " AUTO";
    if (d == InputDevice::Keyboard) return task + " KEYS";
    if (d == InputDevice::Gamepad) return task + " PAD";
    // A finger or the mouse.
    if (bomb) return d == InputDevice::Mouse ? task + " KEYS" : task;
    if (scheme == kTouchScheme) return task + " TOUCH";
    if (scheme == kDesktopScheme) {
        if (d == InputDevice::Mouse) return task + " MOUSE";
        // A finger in this scheme: the movement stick steers, a touch on the sky aims there.
        return aiming ? task + " TOUCH" : task;
    }
    return task;
}
