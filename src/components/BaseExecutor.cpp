/*
 * Carries out one-shot actions: running a list of other executors, or setting a rotation at random
 * or towards the player's tank.
 */
#include "components/BaseExecutor.h"

#include <string>

#include "core/BaseGameController.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "toolkit/Helpers.h"

void MultiExecutor::Execute() {
    // By index: an executor may append to the list while it runs.
    for (size_t i = 0; i < executors.size(); ++i) {
        if (BaseExecutor* e = executors[i].get()) {
            e->Execute();
            continue;
        }
        Log::Line("Null element: " + name() + " " + Helpers::GoInfo(this));
    }
}

void RandomRotationExecutor::Execute() {
    Transform* t = objectTransform.get();
    if (!t) {
        missing_.Report(this, "objectTransform");
        return;
    }
    missing_.Found();
    // Sets the angle outright rather than adding to the current one, so repeated calls do not
    // accumulate.
    t->SetRotationZ(Random::Range(0.f, 360.f));
}

void RotateToPlayerExecutor::Execute() {
    // Read afresh on each call, so a replaced tank is aimed at without relinking.
    Transform* tank = BaseGameController::tankTransform;
    if (!tank) {
        missing_.Report(this, "player");
        return;
    }
    missing_.Found();
    // Target minus own position points at the tank; reversing it would turn the object away.
    Vector3 toPlayer = tank->position() - transform->position();
    Helpers::CalculateQuaternionRotation(Vector2{toPlayer.x, toPlayer.y}, maxRandomAngle).ApplyTo(*transform);
}
