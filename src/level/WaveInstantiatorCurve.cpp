#include "level/WaveInstantiatorCurve.h"

#include "level/InstantiateTypeSingle.h"
#include "platform/Random.h"

void WaveInstantiatorCurve::ManualStartAttributes() {
    ComputeDeltaCurveTime();
}

void WaveInstantiatorCurve::SetQuantity(int newQuantity) {
    WaveInstantiator::SetQuantity(newQuantity);
    ComputeDeltaCurveTime();
}

void WaveInstantiatorCurve::ComputeDeltaCurveTime() {
    // A single volley sits at the start of the curve.
    deltaCurveTime = quantity > 1 ? 1.f / float(quantity - 1) : 0.f;
}

void WaveInstantiatorCurve::DoSpawn() {
    InstantiateTypeSingle* pattern = instantiateType.get();
    if (!pattern) {
        missingPattern_.Report(this, "instantiateType");
        return;
    }
    if (iWave == 0) {
        if (randomAngleEveryWave) randomAngle = Random::Range(0.f, 360.f);
        // The mirror is drawn once per burst and kept for all its volleys, so the burst sweeps one way.
        burstSign_ = randomNegativeAngle && Random::value() < 0.5f ? -1.f : 1.f;
    }
    pattern->initAngle = burstSign_ * maxAngle * curve.Evaluate(deltaCurveTime * float(iWave)) + randomAngle;
    WaveInstantiator::DoSpawn();
}
