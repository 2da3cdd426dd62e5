#pragma once

#include "platform/Math.h"

// The game's art palette (assets/sprites/README.md) as colours, for templates that tint sprites,
// particles, lines and texts.
namespace ArtPalette {
constexpr Color Hex(unsigned rgb, float a = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f,
            a};
}
constexpr Color kInk = Hex(0x1E1B2E);
constexpr Color kFireHighlight = Hex(0xFFE45C);
constexpr Color kFire = Hex(0xFF9F2E);
constexpr Color kFireShade = Hex(0xFF4F3A);
constexpr Color kEnergyHighlight = Hex(0xFFFFFF);
constexpr Color kEnergy = Hex(0x5CF4FF);
constexpr Color kEnergyShade = Hex(0x1FA8E0);
constexpr Color kSteelHighlight = Hex(0xD5DCE6);
constexpr Color kSteel = Hex(0x9AA6B8);
constexpr Color kSteelShade = Hex(0x5D6A7E);
constexpr Color kRubberHighlight = Hex(0x5B596B);
constexpr Color kRubber = Hex(0x3A3848);
constexpr Color kOliveHighlight = Hex(0xA3C24E);
constexpr Color kOlive = Hex(0x7A9A36);
constexpr Color kOliveShade = Hex(0x55702A);
constexpr Color kCreamHighlight = Hex(0xFFF1C9);
constexpr Color kCream = Hex(0xF5D58A);
constexpr Color kCreamShade = Hex(0xD1A55A);
constexpr Color kSkyHighlight = Hex(0xA8D4F2);
constexpr Color kSky = Hex(0x5E93D1);
constexpr Color kSkyShade = Hex(0x2F5D9E);
constexpr Color kEnemyRed = Hex(0xE2473B);
constexpr Color kEnemyRedLight = Hex(0xFF7A5C);
// Every enemy projectile: violet in ink and a white rim, never the planes' red or the tank's fire.
constexpr Color kThreatHighlight = Hex(0xF3CCFF);
constexpr Color kThreat = Hex(0xB84DF0);
constexpr Color kThreatShade = Hex(0x7B2FBF);
}  // namespace ArtPalette
