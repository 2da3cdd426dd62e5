#include "content/BossTemplates.h"

namespace BossTemplates {

void RegisterAll() {
    RegisterProjectiles();
    RegisterBlimp();
    RegisterGunTank();
    RegisterHelicopter();
    RegisterShip();
    RegisterAirship();
}

}  // namespace BossTemplates
