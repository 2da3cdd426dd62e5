/*
 * Writes a colour as text: each channel is clamped to 0..1, rounded to a byte and split into two
 * digits, so 0.5 becomes 128 and then "80".
 */
#include "toolkit/Colors.h"

#include <algorithm>

namespace {
int Channel(float c) {
    return int(std::clamp(c, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

std::string Colors::Hex(Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(8, '0');
    int channels[4] = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    for (int i = 0; i < 4; ++i) {
        out[size_t(i * 2)] = kDigits[channels[i] >> 4];
        out[size_t(i * 2 + 1)] = kDigits[channels[i] & 15];
    }
    return out;
}
