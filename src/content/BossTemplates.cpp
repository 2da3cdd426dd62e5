/*
 * Registers the boss templates, projectiles first, since boss builders such as the worm's look
 * their shots up by name.
 */
#include "content/BossTemplates.h"

namespace BossTemplates {

void RegisterAll() {
    RegisterProjectiles();
    RegisterBlimp();
    RegisterGunTank();
    RegisterHelicopter();
    RegisterShip();
    RegisterAirship();
    RegisterWrecker();
    RegisterOctopus();
    RegisterWorm();
    RegisterJumper();
    RegisterFinal();
}

}  // namespace BossTemplates
