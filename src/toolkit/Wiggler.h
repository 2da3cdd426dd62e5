#pragma once

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Countdown;
class TranslateXCountdown;
class TranslateYCountdown;

// Shakes a transform around a rest position: on x and y independently it keeps moving toward random
// points within `radius` of that position, with sine-eased movements at a fixed rate, while the radius
// fades to 0; the last movement of each axis settles the object back at the rest position.
class Wiggler : public MyBehaviour {
public:
    // Movements per second at full length (must be above 0), radius in world units, rest position in
    // world coordinates. Makes the two movement timers on the object's host.
    Wiggler* SetAttribute(float _timesPerSecond, float _radius, Vector3 _startPosition,
                          Transform* _objectTransform);
    // Range of the random factor of each axis (default -1..1); 0..1 shakes only up or right.
    Wiggler* SetRandomX(float _xMin, float _xMax);
    Wiggler* SetRandomY(float _yMin, float _yMax);
    // A shake of `_radius` fading linearly to 0 over `_time` seconds; restarts a running one.
    void Activate(float _radius, float _time);

    float currentRadius() const { return radius; }
    Countdown* xTimer() const;
    Countdown* yTimer() const;

private:
    bool EnsureTimers();
    void ResetX();
    void ResetY();
    void OnXComplete();
    void OnYComplete();

    TransformRef objectTransform;
    Vector3 startPosition;
    float radius = 0;
    float timesPerSecond = 0;
    float xMin = -1, xMax = 1;
    float yMin = -1, yMax = 1;
    Ref<TranslateXCountdown> xCountdown;
    Ref<TranslateYCountdown> yCountdown;
    Ref<Countdown> radiusCountdown;
    bool attributed_ = false;
};
