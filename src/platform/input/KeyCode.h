#pragma once

#include <cstdint>

// Keys the game can ask for. Dense values (an index into the key state table); Input maps SDL keycodes
// onto them. The phone's back button and the gamepad's Start arrive as Escape, as its B and Back do by
// default (InputBindings).
// clang-format off
enum class KeyCode : uint8_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    KeypadEnter,
    Count
};
// clang-format on

constexpr int kKeyCodeCount = int(KeyCode::Count);
