/*
 * Sizes the collider once, so GameController::Start must have measured the play zone before this
 * Start runs.
 */
#include "core/BorderScreenColliderSet.h"

#include "core/GameController.h"
#include "platform/physics/Collider2D.h"

void BorderScreenColliderSet::Start() {
    if (!collider || !GameController::Current()) return;
    const PlayZone& z = GameController::Current()->playZone;
    collider->size = {z.right - z.left, z.top - z.bottom};
}
