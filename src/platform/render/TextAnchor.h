#pragma once

#include <cstdint>

// Where a block of text sits relative to its box or anchor point; shared by world and UI texts.
enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
