#pragma once

#include "level/WaveInstantiator.h"
#include "platform/render/AnimationCurve.h"

// A burst whose volleys are turned along a curve: volley i of n is aimed at
// offset * curve(i / (n - 1)) + randomAngle degrees, through the pattern's initAngle. offset is maxAngle,
// or -maxAngle for a whole burst when randomNegativeAngle draws the mirror at its first volley.
class WaveInstantiatorCurve : public WaveInstantiator {
public:
    // Largest angle offset of the burst (degrees).
    float maxAngle = 0;
    // Burst progress 0..1 -> factor applied to maxAngle. An empty curve answers 0 (no turn).
    AnimationCurve curve;
    // At the first volley of each burst, pick a fresh base angle in [0, 360].
    bool randomAngleEveryWave = false;
    // At the first volley of each burst, mirror the offset for the whole burst with probability 1/2.
    bool randomNegativeAngle = false;
    // 1 / (quantity - 1) when quantity > 1, else 0 (computed).
    float deltaCurveTime = 0;
    // The current random base angle (degrees; 0 until picked).
    float randomAngle = 0;

    void ManualStartAttributes() override;
    void SetQuantity(int newQuantity) override;
    void DoSpawn() override;

    // The sign of the offset for the burst under way (+1 or -1).
    float burstSign() const { return burstSign_; }

private:
    void ComputeDeltaCurveTime();

    float burstSign_ = 1;
};
