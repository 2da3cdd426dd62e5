#pragma once

#include "platform/Math.h"

// Aiming a gun at something that moves: where to point so that a bullet and the target meet.
namespace GunLead {

// Seconds until a bullet fired now from the gun's pivot meets a target at `offset` from the pivot moving
// at `velocity` (world units per second), for a bullet that leaves the muzzle `muzzle` units out along
// the barrel at `bulletSpeed`: the least t >= 0 with |offset + velocity t| = muzzle + bulletSpeed t.
// False when the bullet never catches it (a target outrunning the bullet away from the gun).
bool InterceptTime(Vector2 offset, Vector2 velocity, float bulletSpeed, float muzzle, float& time);

// Where to point a gun that fires a fan of `rays` bullets `spacing` degrees apart, centred on the barrel,
// so that one bullet flies along `wanted`. An even fan has no bullet on its centre line: aimed dead on,
// its two middle bullets pass either side of a small plane. The rest of the fan leans to the side of +x
// when `spareTowardsX` > 0 (for a gun pointing upwards), else to -x.
Vector2 DirectionForFan(Vector2 wanted, int rays, float spacing, float spareTowardsX);

}  // namespace GunLead
