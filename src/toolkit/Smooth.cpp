/*
 * Shapes the fraction with the chosen easing before applying it; any inOutType besides In and Out
 * uses EaseInOut.
 */
#include "toolkit/Smooth.h"

void Smooth::Execute(float percent) {
    float lerp;
    if (inOutType == Easing::In)
        lerp = Easing::EaseIn(percent, easingType);
    else if (inOutType == Easing::Out)
        lerp = Easing::EaseOut(percent, easingType);
    else
        lerp = Easing::EaseInOut(percent, easingType);
    DOExecute(lerp);
}
