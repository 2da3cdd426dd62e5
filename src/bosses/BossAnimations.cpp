#include "bosses/BossAnimations.h"

#include <cmath>

#include "platform/Time.h"

void BossPropeller::Update() {
    t_ += Time::deltaTime();
    float s = minScale + (1 - minScale) * std::fabs(std::cos(t_ * rate * float(M_PI)));
    Vector3 scale = transform->localScale;
    (axis == 0 ? scale.x : scale.y) = s;
    transform->localScale = scale;
}
