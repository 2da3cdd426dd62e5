/*
 * Animates boss pictures frame by frame: a pulsing squeeze for propellers, and a gradual tilt,
 * spin and sink for a dying boss.
 */
#include "bosses/BossAnimations.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossController.h"
#include "platform/Time.h"

void BossPropeller::Update() {
    t_ += Time::deltaTime();
    float s = minScale + (1 - minScale) * std::fabs(std::cos(t_ * rate * float(M_PI)));
    Vector3 scale = transform->localScale;
    (axis == 0 ? scale.x : scale.y) = s;
    transform->localScale = scale;
}

void BossDeathPose::Update() {
    BossController* b = boss.get();
    if (!b || !b->isBossDieExecuted) return;
    float dt = Time::deltaTime();
    if (t_ < 0) t_ = 0;
    float before = std::min(t_ / BossController::kExplodeCompleteTime, 1.f);
    t_ += dt;
    float after = std::min(t_ / BossController::kExplodeCompleteTime, 1.f);
    // Eased: the fall gathers speed.
    float eased = after * after - before * before;
    // The eased steps add up to 1 over the sequence, with 0.25 reached at half time, so tilt and
    // sink end at their full amounts; spin is per second.
    transform->Rotate(tilt * eased + spin * dt);
    transform->TranslateWorld({0, -sink * eased, 0});
}
