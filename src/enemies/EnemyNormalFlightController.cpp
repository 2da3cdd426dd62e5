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
    // Tuned as 0.05 * speed per 0.02 s and, running away, 2 % faster every 0.02 s: per second that is
    // 2.5 * speed and a factor 1.02^50, spread over whatever the physics step is.
    float scale = Time::timeScale();
    float dt = Time::fixedDeltaTime();
    if (isRunningAway) speed *= std::pow(1 + kRunAwayGrowth * scale, dt / kTuningStep);
    float step = kSpeedPerSecond * speed * scale * dt;
    transform->TranslateWorld({isSpawnedLeftSide ? step : -step, 0, 0});
}
