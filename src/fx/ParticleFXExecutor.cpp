/*
 * Places an effect template through PlaceFX, at the executor's own position or at one passed in,
 * and remembers the result.
 */
#include "fx/ParticleFXExecutor.h"

#include "fx/FXPlacement.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void ParticleFXExecutor::Execute() {
    // Cleared first, so a run that places nothing does not leave the previous effect as the last
    // one.
    lastPlaced_.reset();
    if (!fxPrefab) {
        Log::Line(name() + " no fxprefab (ParticleFXExecutor)");
        return;
    }
    Vector3 at = transform->position();
    if (translate) at += translateVector;
    lastPlaced_ = PlaceFX(fxPrefab, at, poolInstantiate, this, missing_);
}

void ParticleFXPositionExecutor::Execute(Vector3 position) {
    lastPlaced_.reset();
    if (!fxPrefab) {
        Log::Line(name() + " no fxprefab (FXPositionExecutor)");
        return;
    }
    lastPlaced_ = PlaceFX(fxPrefab, position, poolInstantiate, this, missing_);
}
