#pragma once

#include <string>
#include <vector>

// The colour-blind setting's look of what threatens the tank: every enemy and boss projectile keeps its
// shape, its ink outline and its white rim, and its violet is swapped for a colour that the chosen
// deficiency still tells apart from the sky, the ground and the enemies (see docs/accessibility.md).
// The tank's own shots and the warnings keep their colours.
namespace ThreatPalette {
enum Mode { kOff = 0, kProtanopia = 1, kDeuteranopia = 2, kTritanopia = 3, kModeCount = 4 };

// The sprites recoloured: every enemy and boss projectile's picture.
const std::vector<std::string>& Sprites();
// The threat colour of `mode` (main fill, "#RRGGBB"); the violet one when off.
const char* MainColour(int mode);
// Draws the threats in `mode`'s palette from now on (a mode out of range draws them as off).
void Apply(int mode);
}  // namespace ThreatPalette
