#include "fx/ThreatPalette.h"

#include <utility>

#include "platform/render/SpriteLibrary.h"

namespace {
// The threat violet in four shades (main fill, dark, light, pale), as the sprite files write them.
constexpr const char* kViolet[4] = {"#B84DF0", "#7B2FBF", "#D98CFF", "#F3CCFF"};
// The same four shades per mode, each main fill the one scripts/threat_contrast.py ("choose") finds
// farthest, as that eye sees it, from every common colour of the four maps, from every colour the enemies
// and bosses are painted with and from the threat's own ink and rim. Red-blind and green-blind eyes keep
// the blue-yellow axis and a strong blue stays far from the pale sky, the ground and the enemies' reds
// and yellows; a blue-blind eye keeps the red-green axis, where a purple magenta stands apart.
constexpr const char* kPalettes[ThreatPalette::kModeCount][4] = {
    {"#B84DF0", "#7B2FBF", "#D98CFF", "#F3CCFF"},
    {"#0000FF", "#000099", "#6666FF", "#CCCCFF"},
    {"#1122FF", "#0A1499", "#707AFF", "#CFD3FF"},
    {"#AA00BB", "#660070", "#CC66D6", "#EECCF1"},
};
}  // namespace

const std::vector<std::string>& ThreatPalette::Sprites() {
    static const std::vector<std::string> sprites = {"enemies/bullets/big_bomb",
                                                     "enemies/bullets/bomb",
                                                     "enemies/bullets/burst",
                                                     "enemies/bullets/delta_bomb",
                                                     "enemies/bullets/homing_bomb",
                                                     "enemies/bullets/lightning",
                                                     "enemies/bullets/missile",
                                                     "enemies/bullets/round",
                                                     "enemies/bullets/shell",
                                                     "bosses/blimp_bullet",
                                                     "bosses/bomb",
                                                     "bosses/meteor",
                                                     "bosses/missile",
                                                     "bosses/octopus_bolt",
                                                     "bosses/shell"};
    return sprites;
}

const char* ThreatPalette::MainColour(int mode) {
    return kPalettes[mode >= 0 && mode < kModeCount ? mode : kOff][0];
}

void ThreatPalette::Apply(int mode) {
    if (mode <= kOff || mode >= kModeCount) {
        SpriteLibrary::SetRecolour({}, {});
        return;
    }
    std::vector<std::pair<std::string, std::string>> swaps;
    for (int i = 0; i < 4; ++i) swaps.emplace_back(kViolet[i], kPalettes[mode][i]);
    SpriteLibrary::SetRecolour(Sprites(), std::move(swaps));
}
