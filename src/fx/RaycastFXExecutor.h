#pragma once

#include "components/BaseDirectionGetter.h"
#include "components/BaseExecutor.h"
#include "components/MissingLink.h"
#include "components/PositionExecutor.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

// Casts a ray and places an effect where it hits (sparks on the ground under a laser, for instance).
// The ray starts at `startRaycastTransform` and runs `distance` units along `directionGetter.Get()`
// when `getDirectionByAGetter` is set (kept in `directionDebug`), else along `manualDirection`, against
// the layers of `layerMask`. On a hit `particleFXPositionExecutor` runs at the hit point (z 0); a miss
// logs "Not hit".
class RaycastFXExecutor : public BaseExecutor {
public:
    int layerMask = ~0;
    TransformRef startRaycastTransform;
    Ref<BasePositionExecutor> particleFXPositionExecutor;
    float manualAngle = 0;  // degrees
    Vector2 manualDirection{1, 0};
    bool getDirectionByAGetter = false;
    Ref<BaseDirectionGetter> directionGetter;
    bool debug = false;  // logs each cast
    Vector2 directionDebug;
    float distance = 5;

    // Sets `manualAngle` and `manualDirection` = (cos, sin) of it; 360 degrees is stored as 0.
    void SetManualAngle(float degrees);

    void Execute() override;

private:
    MissingLink missing_;
};
