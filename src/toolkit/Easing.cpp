/*
 * Computes eased fractions by closed formulas, without stored state and without clamping the
 * input. The public functions choose a family by easing type and hand the fraction to Sine or
 * Power, while linear returns it as it is. Ease then mixes the straight line with one of these
 * curves.
 */
#include "toolkit/Easing.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace {
// +1 for odd powers, -1 for even ones: folds the mirrored half of the power curves into one formula.
int PowerSign(int power) {
    return power % 2 == 0 ? -1 : 1;
}
bool IsPower(Easing::EasingType type) {
    // Needs the power types to stay consecutive and equal to their exponents, since callers pass
    // int(type) on as the power.
    return type >= Easing::_2_Quadratic && type <= Easing::_5_Quintic;
}
}  // namespace

float Easing::EaseIn(float linearStep, EasingType type) {
    if (type == _0_Linear) return linearStep;
    if (type == _1_Sine) return Sine::EaseIn(linearStep);
    if (IsPower(type)) return Power::EaseIn(linearStep, int(type));
    Log::Line("EaseIn error");
    return 0;
}

float Easing::EaseOut(float linearStep, EasingType type) {
    if (type == _0_Linear) return linearStep;
    if (type == _1_Sine) return Sine::EaseOut(linearStep);
    if (IsPower(type)) return Power::EaseOut(linearStep, int(type));
    Log::Line("EaseOut error");
    return 0;
}

float Easing::EaseInOut(float linearStep, EasingType type) {
    if (type == _0_Linear) return linearStep;
    if (type == _1_Sine) return Sine::EaseInOut(linearStep);
    if (IsPower(type)) return Power::EaseInOut(linearStep, int(type));
    Log::Line("EaseInOut error");
    return 0;
}

float Easing::EaseInOut(float linearStep, EasingType easeInType, EasingType easeOutType) {
    // Both halves use an in-out curve, and each valid type gives 0.5 at 0.5, so the two join
    // without a jump.
    return linearStep < 0.5f ? EaseInOut(linearStep, easeInType) : EaseInOut(linearStep, easeOutType);
}

float Easing::Ease(float linearStep, float acceleration, EasingType type) {
    float eased = linearStep;
    if (acceleration > 0)
        eased = EaseIn(linearStep, type);
    else if (acceleration < 0)
        eased = EaseOut(linearStep, type);
    float blend = std::clamp(std::fabs(acceleration), 0.f, 1.f);
    // With acceleration 0.5, quadratic type and step 0.5, the eased value is 0.25 and the result
    // 0.375. Acceleration 0 returns the step unchanged.
    return linearStep + (eased - linearStep) * blend;
}

float Easing::Sine::EaseIn(float s) {
    return float(std::sin(double(s * HalfPi - HalfPi))) + 1.f;
}

float Easing::Sine::EaseOut(float s) {
    return float(std::sin(double(s * HalfPi)));
}

float Easing::Sine::EaseInOut(float s) {
    return (float(std::sin(double(s * (HalfPi * 2) - HalfPi))) + 1.f) * 0.5f;
}

float Easing::Power::EaseIn(float s, int power) {
    return std::pow(s, float(power));
}

float Easing::Power::EaseOut(float s, int power) {
    int sign = PowerSign(power);
    // At s = 0.5, power 2 gives -(0.25 - 1) = 0.75 and power 3 gives -0.125 + 1 = 0.875.
    return float(sign) * (std::pow(s - 1.f, float(power)) + float(sign));
}

float Easing::Power::EaseInOut(float s, int power) {
    float t = s * 2.f;
    if (t < 1.f) return 0.5f * std::pow(t, float(power));
    int sign = PowerSign(power);
    // Second half, with t from 1 up: s = 0.75 and power 2 give t = 1.5, then -0.5 * (0.25 - 2) =
    // 0.875.
    return float(double(sign) * 0.5 * double(std::pow(t - 2.f, float(power)) + float(2 * sign)));
}
