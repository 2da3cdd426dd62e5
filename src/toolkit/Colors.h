/*
 * Holds fixed colours as compile-time constants, with small functions that combine the r, g, b of
 * a colour with another alpha. The functions work on copies, so the constants can be passed in
 * freely. Many hues form a family in which the light shade lies halfway to white and the dark one
 * has half of each channel: red 1, 0, 0 gives 1, 0.5, 0.5 and 0.5, 0, 0. Alpha is 1 in every
 * constant except clear and alpha_zero.
 */
#pragma once

#include <string>

#include "platform/Math.h"

// The game's named colour palette and a few alpha helpers. Colours are (r, g, b, a) floats 0..1.
struct Colors {
    // Eight upper-case hexadecimal digits RRGGBBAA.
    static std::string Hex(Color color);
    // Keeps r, g and b, so a fade between a colour and this result changes its opacity only.
    static constexpr Color AlphaZero(Color c) { return {c.r, c.g, c.b, 0}; }
    static constexpr Color AlphaHalf(Color c) { return {c.r, c.g, c.b, 0.5f}; }
    static constexpr Color AlphaMax(Color c) { return {c.r, c.g, c.b, 1}; }
    // Nothing is clamped here: an alpha outside 0..1 is kept as it is, though Hex limits it when
    // writing.
    static constexpr Color Alpha(Color c, float _alpha) { return {c.r, c.g, c.b, _alpha}; }
    // r, g, b of `_newColor` with the alpha of `_color`.
    static constexpr Color NewColor(Color _color, Color _newColor) {
        // Red with alpha 0.5, given blue as the new colour, becomes 0, 0, 1 with alpha 0.5.
        return {_newColor.r, _newColor.g, _newColor.b, _color.a};
    }

    static constexpr Color black{0, 0, 0, 1};
    static constexpr Color clear{0, 0, 0, 0};
    static constexpr Color white{1, 1, 1, 1};
    // Transparent white, where clear is transparent black. Both are invisible, but blending from
    // them channel by channel to an opaque colour passes through different shades.
    static constexpr Color alpha_zero{1, 1, 1, 0};
    static constexpr Color light_gray{0.75f, 0.75f, 0.75f, 1};
    // Copies the constant above, so it must stay declared after it.
    static constexpr Color light_grey = light_gray;
    static constexpr Color gray{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color grey = gray;
    static constexpr Color dark_gray{0.25f, 0.25f, 0.25f, 1};
    static constexpr Color dark_grey = dark_gray;
    static constexpr Color light_red{1, 0.5f, 0.5f, 1};
    static constexpr Color red{1, 0, 0, 1};
    // Sits between red and dark_red, at 0.75 of full strength; the dark_dark_light shade below
    // goes on to 0.375.
    static constexpr Color dark_light_red{0.75f, 0, 0, 1};
    static constexpr Color dark_red{0.5f, 0, 0, 1};
    static constexpr Color dark_dark_light_red{0.375f, 0, 0, 1};
    static constexpr Color light_carrot{1, 0.25f, 0, 1};
    static constexpr Color carrot{1, 0.25f, 0, 1};
    static constexpr Color dark_carrot{0.5f, 0.125f, 0, 1};
    static constexpr Color light_orange{1, 0.75f, 0.5f, 1};
    static constexpr Color orange{1, 0.5f, 0, 1};
    static constexpr Color dark_orange{0.5f, 0.25f, 0, 1};
    // Orange scaled by 0.375, which turns its green of 0.5 into 0.1875.
    static constexpr Color brown{0.375f, 0.1875f, 0, 1};
    static constexpr Color light_ease_yellow{1, 0.875f, 0.5f, 1};
    static constexpr Color ease_yellow{1, 0.75f, 0, 1};
    static constexpr Color dark_ease_yellow{0.5f, 0.375f, 0, 1};
    static constexpr Color light_yellow{1, 1, 0.5f, 1};
    // Not the pure 1, 1, 0 that light_yellow and dark_yellow are based on; Hex gives "FFEB04FF".
    static constexpr Color yellow{1, 235.f / 255.f, 4.f / 255.f, 1};
    static constexpr Color dark_light_yellow{0.75f, 0.75f, 0, 1};
    static constexpr Color dark_yellow{0.5f, 0.5f, 0, 1};
    static constexpr Color dark_dark_light_yellow{0.375f, 0.375f, 0, 1};
    static constexpr Color dark_dark_yellow{0.25f, 0.25f, 0, 1};
    static constexpr Color light_banana_green{0.875f, 1, 0.5f, 1};
    static constexpr Color banana_green{0.75f, 1, 0, 1};
    static constexpr Color dark_banana_green{0.375f, 0.5f, 0, 1};
    static constexpr Color light_green{0.5f, 1, 0.5f, 1};
    static constexpr Color green{0, 1, 0, 1};
    static constexpr Color dark_light_green{0, 0.75f, 0, 1};
    static constexpr Color dark_green{0, 0.5f, 0, 1};
    static constexpr Color dark_dark_light_green{0, 0.375f, 0, 1};
    static constexpr Color dark_dark_green{0, 0.25f, 0, 1};
    static constexpr Color pale_green{0, 1, 0.5f, 1};
    static constexpr Color dark_pale_green{0, 0.5f, 0.25f, 1};
    static constexpr Color light_cyan{0.5f, 1, 1, 1};
    static constexpr Color cyan{0, 1, 1, 1};
    static constexpr Color dark_cyan{0, 0.5f, 0.5f, 1};
    static constexpr Color light_cloud_blue{0.5f, 0.875f, 1, 1};
    static constexpr Color cloud_blue{0, 0.75f, 1, 1};
    static constexpr Color dark_cloud_blue{0, 0.375f, 0.5f, 1};
    // Equal to dark_cloud_blue but written out separately, so a change to one does not reach the
    // other.
    static constexpr Color ice{0, 0.375f, 0.5f, 1};
    static constexpr Color light_pale_blue{0.5f, 0.6875f, 1, 1};
    static constexpr Color pale_blue{0, 0.375f, 1, 1};
    static constexpr Color dark_pale_blue{0, 0.1875f, 0.5f, 1};
    static constexpr Color light_blue{0.5f, 0.5f, 1, 1};
    static constexpr Color blue{0, 0, 1, 1};
    static constexpr Color dark_blue{0, 0, 0.5f, 1};
    static constexpr Color light_violet{0.75f, 0.5f, 1, 1};
    static constexpr Color violet{0.5f, 0, 1, 1};
    static constexpr Color dark_violet{0.25f, 0, 0.5f, 1};
    static constexpr Color light_purple{0.875f, 0.5f, 1, 1};
    static constexpr Color purple{0.75f, 0, 1, 1};
    static constexpr Color dark_purple{0.375f, 0, 0.5f, 1};
    static constexpr Color light_magenta{1, 0.5f, 1, 1};
    static constexpr Color magenta{1, 0, 1, 1};
    static constexpr Color dark_magenta{0.5f, 0, 0.5f, 1};
    // The three pinks have the same values as the three magentas, so comparing colours cannot tell
    // them apart.
    static constexpr Color light_pink{1, 0.5f, 1, 1};
    static constexpr Color pink{1, 0, 1, 1};
    static constexpr Color dark_pink{0.5f, 0, 0.5f, 1};
    static constexpr Color light_rose{1, 0.5f, 0.75f, 1};
    static constexpr Color rose{1, 0, 0.5f, 1};
    static constexpr Color dark_rose{0.5f, 0, 0.25f, 1};
};
