#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"

// The game's rebindable actions. Game code reads each one as its own key (ActionKey): a key or gamepad
// button bound to the action arrives as that key, so play, the screens and replays see the same keys
// whatever the player bound.
enum class InputAction : uint8_t {
    SteerLeft,
    SteerRight,
    AimLeft,
    AimRight,
    Fire,
    Bomb,
    Pause,
    Confirm,
    Back,
    Count
};
constexpr int kInputActionCount = int(InputAction::Count);

// A gamepad's buttons, in SDL's game-controller layout.
// clang-format off
enum class PadButton : uint8_t {
    None = 0,
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};
// clang-format on
constexpr int kPadButtonCount = int(PadButton::Count);

// Which keys and gamepad buttons do each action. Escape and the gamepad's Start are no action's: they
// always reach pause (and go back on the screens), so neither can be bound. A key bound to no action
// arrives as itself, unless it is an action's own key, which then does nothing (its action was moved).
struct InputBindings {
    std::vector<KeyCode> keys[kInputActionCount];
    std::vector<PadButton> pads[kInputActionCount];

    // Arrows, Z/X and J/K, Up/W, Space, P, Enter, Backspace; the pad's d-pad, X/Y/RB, A, B and Back.
    static InputBindings Defaults();
    // The key game code reads for `action`.
    static KeyCode ActionKey(InputAction action);

    // The action `key` (or `button`) is bound to; Count when none.
    InputAction ActionOf(KeyCode key) const;
    InputAction ActionOf(PadButton button) const;

    // What a pressed key or button arrives as (None: nothing).
    KeyCode Translate(KeyCode key) const;
    KeyCode Translate(PadButton button) const;

    // Binding `key` (or `button`) as the one of `action`. Refused when it is reserved (Escape, Start,
    // None) or another action's; `other` then names that action (Count when reserved).
    enum class Bind : uint8_t { Done, Reserved, Taken };
    Bind BindKey(InputAction action, KeyCode key, InputAction* other = nullptr);
    Bind BindPad(InputAction action, PadButton button, InputAction* other = nullptr);

    // Stable names for the stored settings ("steerLeft"; "Left", "Space", "F1"; "DPadLeft"), and back
    // (None / Count for a name that is none).
    static const char* ActionId(InputAction action);
    static const char* KeyName(KeyCode key);
    static KeyCode KeyFromName(std::string_view name);
    static const char* PadName(PadButton button);
    static PadButton PadFromName(std::string_view name);

    // Every key and button bound to one action at most, none reserved, every action with a key.
    bool Valid() const;
    bool operator==(const InputBindings&) const = default;
};
