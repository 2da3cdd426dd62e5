/*
 * Names four layers, turns off the collision pairs that involve the tank's shots and items, and
 * builds the ray mask for player beams.
 */
#include "content/GameLayers.h"

#include "platform/physics/Layers.h"

namespace GameLayers {
void Register() {
    Layers::SetLayerName(kPlayer, "Player");
    Layers::SetLayerName(kPlayerWeapon, "PlayerWeapon");
    Layers::SetLayerName(kItem, "Item");
    Layers::SetLayerName(kBorder, "Border");
    Layers::IgnoreLayerCollision(kPlayerWeapon, kPlayerWeapon);
    Layers::IgnoreLayerCollision(kPlayerWeapon, kPlayer);
    Layers::IgnoreLayerCollision(kPlayerWeapon, kItem);
    Layers::IgnoreLayerCollision(kItem, kItem);
}

int PlayerBeamMask() {
    // Bits 12 to 15 are cleared, giving 0xFFFF0FFF, so an unlisted layer stays hittable.
    return ~((1 << kPlayer) | (1 << kPlayerWeapon) | (1 << kItem) | (1 << kBorder));
}
}  // namespace GameLayers
