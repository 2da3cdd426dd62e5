#pragma once

#include "platform/Math.h"
#include "toolkit/Easing.h"

// Sets one property of one thing from an interpolation value. It keeps no time: the countdown that owns
// it hands it the elapsed fraction each tick, the smooth shapes it with its easing curve and its kind's
// DOExecute applies the eased value. A smooth refers to its target weakly and skips a destroyed one.
class Smooth {
public:
    Easing::InOutType inOutType = Easing::InOut;
    Easing::EasingType easingType = Easing::_0_Linear;

    virtual ~Smooth() = default;

    // Ease-out cubic, the default of every kind.
    void DefaultAttributes() {
        inOutType = Easing::Out;
        easingType = Easing::_3_Cubic_Default;
    }
    // Eases `percent` (0..1) and applies it.
    void Execute(float percent);

    // The driving countdown restarted.
    virtual void ResetSmooth() {}
    // The driving countdown completed by counting down.
    virtual void FinishSmooth() {}
    // Applies one eased value.
    virtual void DOExecute(float lerp) { (void)lerp; }
    // The driving countdown was completed early or removed: give back what the smooth borrowed from its
    // target (the velocity smooth's drag).
    virtual void ReleaseTarget() {}

protected:
    // a + (b - a) * l with l clamped to 0..1.
    static float Lerp(float a, float b, float l) { return Mathf::Lerp(a, b, l); }
};
