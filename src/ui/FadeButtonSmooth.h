#pragma once

#include "toolkit/TargetSmooth.h"

class Countdown;
class UIButtonController;

// Fades a whole button (its images and its label) through its one alpha factor.
class FadeButtonSmooth : public FadeSmoothOf<UIButtonController> {
public:
    FadeButtonSmooth* SetAttributes(UIButtonController* button, float start, float destination);
    void DOExecute(float l) override;

    // A countdown on the button's object fading it from its current alpha to `destination` over
    // `time` seconds (ease-out cubic, removed on completion).
    static Countdown* Fade(UIButtonController* button, float destination, float time);
};
