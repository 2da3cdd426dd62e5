/*
 * Turns one call into a ray cast in the physics of the object's own scene and forwards a hit to a
 * position executor. Execute resolves the start and the direction before casting, and gives up
 * when a link it needs for them is missing.
 */
#include "fx/RaycastFXExecutor.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"

void RaycastFXExecutor::SetManualAngle(float degrees) {
    // Only exactly 360 is folded to 0; other values such as 720 or -90 are stored as given.
    if (degrees == 360) degrees = 0;
    manualAngle = degrees;
    float r = degrees * Mathf::Deg2Rad;
    manualDirection = {std::cos(r), std::sin(r)};
}

void RaycastFXExecutor::Execute() {
    Transform* start = startRaycastTransform.get();
    if (!start) {
        missing_.Report(this, "startRaycastTransform");
        return;
    }
    Vector2 direction = manualDirection;
    // The getter is required only in this mode, and there is no fallback to manualDirection when
    // it is missing.
    if (getDirectionByAGetter) {
        if (BaseDirectionGetter* getter = directionGetter.get()) {
            direction = directionDebug = getter->Get();
        } else {
            missing_.Report(this, "directionGetter");
            return;
        }
    }
    missing_.Found();
    Vector2 origin = start->position();
    if (debug) {
        char line[160];
        std::snprintf(line, sizeof line, "Raycast from (%g, %g) along (%g, %g) for %g", double(origin.x),
                      double(origin.y), double(direction.x), double(direction.y), double(distance));
        Log::Line(line);
    }
    RaycastHit2D hit = gameObject->scene()->physics().Raycast(origin, direction, distance, layerMask);
    if (!hit) {
        Log::Line("Not hit");
        return;
    }
    if (BasePositionExecutor* fx = particleFXPositionExecutor.get())
        fx->Execute({hit.point.x, hit.point.y, 0});
    else
        Log::Line("Can't find particleFXPositionExecutor in " + name());
}
