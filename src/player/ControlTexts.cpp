/*
 * Chooses which localisation key describes the controls and fills the player's own bindings into
 * the tutorial lines. TutorialKey marks its answer with a suffix such as KEYS or PAD, and
 * TutorialText reads that suffix back to decide whether keys or buttons matter, so both must keep
 * the same spellings. Current bindings are read from Input on every call, so a rebinding shows the
 * next time a text is asked for.
 */
#include "player/ControlTexts.h"

#include "platform/Localization.h"
#include "platform/input/Input.h"
#include "toolkit/Helpers.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {
constexpr int kTouchScheme = 2, kSelfAimScheme = 3, kDesktopScheme = 4;

InputDevice Known(InputDevice device) {
    return device == InputDevice::None ? InputDevice::Keyboard : device;
}

// Whether the player bound other keys (or buttons) than the game's own, which the summaries name.
bool KeysRebound() {
    // The defaults are built once, on the first call, and compared with the current keys of every
    // action, so one changed action is enough for true.
    static const InputBindings defaults = InputBindings::Defaults();
    const InputBindings& b = Input::bindings();
    return !std::equal(std::begin(b.keys), std::end(b.keys), std::begin(defaults.keys));
}
bool PadRebound() {
    static const InputBindings defaults = InputBindings::Defaults();
    const InputBindings& b = Input::bindings();
    return !std::equal(std::begin(b.pads), std::end(b.pads), std::begin(defaults.pads));
}
bool EndsWith(std::string_view s, std::string_view end) {
    // The size test comes first because an ending longer than the text would make the unsigned
    // subtraction wrap round.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// A gamepad button as its label reads; the d-pad spelt out.
std::string PadLabel(PadButton b) {
    switch (b) {
        case PadButton::LeftShoulder:
            return "LB";
        case PadButton::RightShoulder:
            return "RB";
        case PadButton::LeftStick:
            return "L3";
        case PadButton::RightStick:
            return "R3";
        case PadButton::DPadUp:
            return "D-PAD UP";
        case PadButton::DPadDown:
            return "D-PAD DOWN";
        case PadButton::DPadLeft:
            return "D-PAD LEFT";
        case PadButton::DPadRight:
            return "D-PAD RIGHT";
        case PadButton::Back:
            return "BACK";
        case PadButton::Guide:
            return "GUIDE";
        default:
            return InputBindings::PadName(b);
    }
}

std::string KeyLabel(KeyCode k) {
    // As the keycaps read: "LEFT", "SPACE", "ENTER" and the keypad's "NUM ENTER".
    if (k == KeyCode::Return) return "ENTER";
    if (k == KeyCode::KeypadEnter) return "NUM ENTER";
    return Upper(InputBindings::KeyName(k));
}

template <class T, class F>
std::string Joined(const std::vector<T>& items, F name) {
    std::string s;
    for (T item : items) s += (s.empty() ? "" : " / ") + name(item);
    return s.empty() ? "-" : s;
}
}  // namespace

std::string ControlTexts::KeysLabel(const std::vector<KeyCode>& keys) {
    return Joined(keys, KeyLabel);
}
std::string ControlTexts::PadsLabel(const std::vector<PadButton>& pads) {
    return Joined(pads, PadLabel);
}

std::string ControlTexts::TutorialText(const std::string& key) {
    // A MOUSE line counts as naming keys too, so rebound keys affect it; an AUTO or TOUCH line
    // matches neither test and keeps its ordinary text.
    const bool keys = (EndsWith(key, " KEYS") || EndsWith(key, " MOUSE")) && KeysRebound();
    const bool pad = EndsWith(key, " PAD") && PadRebound();
    const std::string boundKey = key + " BOUND";
    // Lines that name no key have no bound form: the table answers the key itself.
    const std::string bound = keys || pad ? Localization::Get(boundKey) : std::string();
    // Empty means nothing relevant was rebound, and an answer equal to the key means the table has
    // no bound form; both fall back to the ordinary line.
    if (bound.empty() || bound == boundKey) return Helpers::Localize(key);
    // "{steerRight}" and the like name what is bound to that action now.
    std::string text = bound;
    const InputBindings& b = Input::bindings();
    for (int a = 0; a < kInputActionCount; ++a) {
        const std::string mark = std::string("{") + InputBindings::ActionId(InputAction(a)) + "}";
        const std::string names = pad ? PadsLabel(b.pads[a]) : KeysLabel(b.keys[a]);
        // The search resumes after the inserted names, not inside them: a mark at 4 replaced by
        // the 8 characters of "LEFT / A" continues at 12, so inserted text cannot be matched
        // again.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + names.size()))
            text.replace(at, mark.size(), names);
    }
    return text;
}

const char* ControlTexts::HelpKey(int scheme, InputDevice device) {
    const bool selfAim = scheme == kSelfAimScheme;
    // Keyboard and gamepad return here whatever the scheme, apart from the self-aim wording, and a
    // rebinding wins over that. A finger or the mouse leaves the switch and is described by
    // scheme.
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
        case kTouchScheme:
            return "CONTROLS TOUCH";
        case kSelfAimScheme:
            return "CONTROLS ONE STICK";
        case kDesktopScheme:
            return "CONTROLS MOUSE";
        default:
            return "CONTROLS STICKS";
    }
}

std::string ControlTexts::TutorialKey(const std::string& task, int scheme, InputDevice device) {
    const InputDevice d = Known(device);
    const bool aiming = task == "TUTORIAL2", bomb = task == "TUTORIAL3";
    // This comes before the device tests, so TUTORIAL2 in scheme 3 gives "TUTORIAL2 AUTO" even
    // with a gamepad.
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
