/*
 * Sets up one crossing with a random height and speed, then moves the transform in fixed steps.
 * The variant's start runs last, so it sees the final position and speed.
 */
#include "enemies/EnemyNormalFlightController.h"

#include <cmath>

#include "components/BaseExecutor.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"

void EnemyNormalFlightController::ManualStartAttributes_NormalEnemyController() {
    SideEntry();
    // Only the right side needs mirroring, because reuse makes scale.x positive again.
    if (!isSpawnedLeftSide) transform->localScale.x = -std::fabs(transform->localScale.x);
    if (Animator* a = animator.get()) {
        a->SetBool("left", isSpawnedLeftSide);
        a->SetBool("right", !isSpawnedLeftSide);
    }
    transform->TranslateWorld({0, Random::Range(minHeight, maxHeight), 0});
    speed = Random::Range(minSpeed, maxSpeed);
    ManualStartAttributes_FlightNormalEnemyController();
}

void EnemyNormalFlightController::ManualStartAttributes_FlightNormalEnemyController() {
    if (BaseExecutor* e = extraStartExecutor.get()) e->Execute();
}

void EnemyNormalFlightController::FixedUpdate() {
    CheckRunAwayRemoval();
    float scale = Time::timeScale();
    // The gain compounds: at time scale 1, speed 4 becomes 4.08, a step of 0.204.
    if (isRunningAway) speed *= 1 + 0.02f * scale;
    float step = 0.05f * speed * scale;
    transform->TranslateWorld({isSpawnedLeftSide ? step : -step, 0, 0});
}
