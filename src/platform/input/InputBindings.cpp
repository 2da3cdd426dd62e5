/*
 * Turns physical keys and gamepad buttons into the fixed keys that game code reads, and lets a
 * player change which ones do what. Both Translate overloads look an input up in the per-action
 * lists through Find and answer with that action's key from kActionKeys. BindKey and BindPad
 * change those lists through BindIn, which refuses an input that already serves another action.
 * Valid tests a whole set of bindings against the same rules, and the name functions give the text
 * for keys and buttons and find them again from it.
 */
#include "platform/input/InputBindings.h"

#include <algorithm>
#include <iterator>

namespace {
using K = KeyCode;
using P = PadButton;

// Indexed by InputAction, so the order must follow the enum. The size is fixed by
// kInputActionCount: an action added without an id here still compiles and leaves a null pointer.
constexpr const char* kActionIds[kInputActionCount] = {
    "steerLeft", "steerRight", "aimLeft", "aimRight", "fire", "bomb", "pause", "confirm", "back"};
// Also indexed by InputAction. Pause and Back share Escape, so game code can't tell the two apart
// by the key alone.
constexpr KeyCode kActionKeys[kInputActionCount] = {
    K::LeftArrow, K::RightArrow, K::Z, K::X, K::UpArrow, K::Space, K::Escape, K::Return, K::Escape};

// Names of the keys after Z, in KeyCode order from Alpha0.
constexpr const char* kKeyNames[] = {
    "0",         "1",       "2",        "3",     "4",         "5",          "6",
    "7",         "8",       "9",        "Space", "Return",    "Escape",     "Backspace",
    "Tab",       "Delete",  "Insert",   "Home",  "End",       "PageUp",     "PageDown",
    "Up",        "Down",    "Left",     "Right", "LeftShift", "RightShift", "LeftCtrl",
    "RightCtrl", "LeftAlt", "RightAlt", "Minus", "Equals",    "Comma",      "Period",
    "Slash",     "F1",      "F2",       "F3",    "F4",        "F5",         "F6",
    "F7",        "F8",      "F9",       "F10",   "F11",       "F12",        "KeypadEnter"};
// The letters take 1 to 26, so Alpha0 is 27, and 27 plus 49 names makes the 76 of kKeyCodeCount.
// Only the count is checked: two swapped names would still compile.
static_assert(int(K::Alpha0) + int(std::size(kKeyNames)) == kKeyCodeCount, "a name for every key");

// Indexed by PadButton; "None" holds the place of value 0 so that the other names line up.
constexpr const char* kPadNames[kPadButtonCount] = {"None",
                                                    "A",
                                                    "B",
                                                    "X",
                                                    "Y",
                                                    "Back",
                                                    "Guide",
                                                    "Start",
                                                    "LeftStick",
                                                    "RightStick",
                                                    "LeftShoulder",
                                                    "RightShoulder",
                                                    "DPadUp",
                                                    "DPadDown",
                                                    "DPadLeft",
                                                    "DPadRight"};

bool IsActionKey(KeyCode key) {
    return std::find(std::begin(kActionKeys), std::end(kActionKeys), key) != std::end(kActionKeys);
}

// Gives the first action, in enum order, whose list holds the item, and Count when no list does.
template <class T>
InputAction Find(const std::vector<T> (&lists)[kInputActionCount], T item) {
    for (int a = 0; a < kInputActionCount; ++a)
        if (std::find(lists[a].begin(), lists[a].end(), item) != lists[a].end()) return InputAction(a);
    return InputAction::Count;
}

// Shared by BindKey and BindPad. A refusal leaves the lists as they were.
template <class T>
InputBindings::Bind BindIn(std::vector<T> (&lists)[kInputActionCount], InputAction action, T item,
                           bool reserved, InputAction* other) {
    // Set before any return, so the caller reads Count unless the answer is Taken.
    if (other) *other = InputAction::Count;
    if (reserved || action == InputAction::Count) return InputBindings::Bind::Reserved;
    InputAction owner = Find(lists, item);
    // An item the action already has is accepted. With the defaults, binding A to Fire is refused
    // as Taken with SteerLeft in `other`, while binding W to Fire succeeds.
    if (owner != InputAction::Count && owner != action) {
        if (other) *other = owner;
        return InputBindings::Bind::Taken;
    }
    // Replaces the whole list, not just one entry: after W is bound to Fire, the default UpArrow
    // no longer fires.
    lists[int(action)] = {item};
    return InputBindings::Bind::Done;
}
}  // namespace

InputBindings InputBindings::Defaults() {
    InputBindings b;
    auto set = [&](InputAction a, std::vector<KeyCode> keys, std::vector<PadButton> pads) {
        b.keys[int(a)] = std::move(keys);
        b.pads[int(a)] = std::move(pads);
    };
    set(InputAction::SteerLeft, {K::LeftArrow, K::A}, {P::DPadLeft});
    set(InputAction::SteerRight, {K::RightArrow, K::D}, {P::DPadRight});
    set(InputAction::AimLeft, {K::Z, K::J}, {});
    set(InputAction::AimRight, {K::X, K::K}, {});
    set(InputAction::Fire, {K::UpArrow, K::W}, {P::DPadUp});
    set(InputAction::Bomb, {K::Space}, {P::X, P::Y, P::RightShoulder});
    set(InputAction::Pause, {K::P}, {});
    set(InputAction::Confirm, {K::Return, K::KeypadEnter}, {P::A});
    set(InputAction::Back, {K::Backspace}, {P::B, P::Back});
    return b;
}

KeyCode InputBindings::ActionKey(InputAction action) {
    return action == InputAction::Count ? K::None : kActionKeys[int(action)];
}

InputAction InputBindings::ActionOf(KeyCode key) const {
    return Find(keys, key);
}
InputAction InputBindings::ActionOf(PadButton button) const {
    return Find(pads, button);
}

// The order of the tests matters: Escape passes before any lookup, and a binding wins over the
// key's own meaning. By default J arrives as Z and P as Escape.
KeyCode InputBindings::Translate(KeyCode key) const {
    if (key == K::Escape) return K::Escape;
    if (InputAction a = ActionOf(key); a != InputAction::Count) return ActionKey(a);
    // An action's own key that is bound to nothing must not arrive as itself, or it would still
    // trigger that action. Once Fire is only on W, UpArrow gives None, while an unbound Q stays Q.
    return IsActionKey(key) ? K::None : key;
}

// Unlike a key, an unbound button has no key of its own to fall back on, so apart from Start and
// DPadDown it gives None.
KeyCode InputBindings::Translate(PadButton button) const {
    if (button == P::Start) return K::Escape;
    if (InputAction a = ActionOf(button); a != InputAction::Count) return ActionKey(a);
    // The d-pad's down still moves down the screens' buttons when it does nothing else.
    return button == P::DPadDown ? K::DownArrow : K::None;
}

InputBindings::Bind InputBindings::BindKey(InputAction action, KeyCode key, InputAction* other) {
    return BindIn(keys, action, key, key == K::None || key == K::Escape || int(key) >= kKeyCodeCount, other);
}

InputBindings::Bind InputBindings::BindPad(InputAction action, PadButton button, InputAction* other) {
    return BindIn(pads, action, button,
                  button == P::None || button == P::Start || int(button) >= kPadButtonCount, other);
}

const char* InputBindings::ActionId(InputAction action) {
    return action == InputAction::Count ? "" : kActionIds[int(action)];
}

const char* InputBindings::KeyName(KeyCode key) {
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    int k = int(key);
    // Letters and the rest sit in two tables, each indexed from its first key: C is 3, so it reads
    // kLetters[2]. None and values past the last key fall through to "None".
    if (k >= int(K::A) && k <= int(K::Z)) return kLetters[k - int(K::A)];
    if (k >= int(K::Alpha0) && k < kKeyCodeCount) return kKeyNames[k - int(K::Alpha0)];
    return "None";
}

// Compares exactly, case included, with what KeyName gives. The search starts after None, so
// "None" and an unknown name both end at K::None.
KeyCode InputBindings::KeyFromName(std::string_view name) {
    for (int k = 1; k < kKeyCodeCount; ++k)
        if (name == KeyName(KeyCode(k))) return KeyCode(k);
    return K::None;
}

const char* InputBindings::PadName(PadButton button) {
    return int(button) < kPadButtonCount ? kPadNames[int(button)] : "None";
}

PadButton InputBindings::PadFromName(std::string_view name) {
    for (int b = 1; b < kPadButtonCount; ++b)
        if (name == kPadNames[b]) return PadButton(b);
    return P::None;
}

// Stricter than one action per input: a key or button listed twice under the same action fails
// too. An action may go without a pad button but not without a key.
bool InputBindings::Valid() const {
    bool seenKey[kKeyCodeCount] = {}, seenPad[kPadButtonCount] = {};
    for (int a = 0; a < kInputActionCount; ++a) {
        if (keys[a].empty()) return false;
        for (KeyCode k : keys[a]) {
            // The range test has to come before seenKey is indexed, since a KeyCode can hold
            // values past the table's end.
            if (k == K::None || k == K::Escape || int(k) >= kKeyCodeCount || seenKey[int(k)]) return false;
            seenKey[int(k)] = true;
        }
        for (PadButton b : pads[a]) {
            if (b == P::None || b == P::Start || int(b) >= kPadButtonCount || seenPad[int(b)]) return false;
            seenPad[int(b)] = true;
        }
    }
    return true;
}
