/*
 * Turns the play zone's edges into a collider size; without a collider or game controller nothing
 * changes.
 */
#include "core/BorderScreenColliderSet.h"

#include "core/GameController.h"
#include "platform/physics/Collider2D.h"

void BorderScreenColliderSet::Start() {
    if (!collider || !gameController()) return;
    const PlayZone& z = playZone();
    collider->size = {z.right - z.left, z.top - z.bottom};
}
