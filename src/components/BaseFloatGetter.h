#pragma once

#include "components/BaseInfo.h"
#include "components/MissingLink.h"
#include "platform/Object.h"

class BackgroundsControllerGetter;
class Rigidbody2D;

// Answers a number. The base answers 0.
class BaseFloatGetter : public BaseInfo {
public:
    virtual float Get() { return 0; }
};

// A fixed number.
class SimpleFloatGetter : public BaseFloatGetter {
public:
    float value = 0;

    float Get() override { return value; }
};

// Spin of a wheel drawn on the tank: (-(x velocity * velocityFactor) - (background speed * bgFactor)) * t,
// t being the time scale (1 with overridesTimeScale), so the wheels stop while the game is paused. A
// missing body or background counts as standing still (logged once).
class WheelRotateFloatGetter : public BaseFloatGetter {
public:
    Ref<Rigidbody2D> rigidbody;
    float velocityFactor = 4.8f;
    Ref<BackgroundsControllerGetter> backgroundControllerGetter;
    float bgFactor = 4.8f;
    bool overridesTimeScale = false;

    float Get() override;

private:
    MissingLink missingBody_, missingBackground_;
};
