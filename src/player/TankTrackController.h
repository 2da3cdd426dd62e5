#pragma once

#include "components/BaseFloatGetter.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

// The track printed under the tank on the scrolling ground. It rides the ground scroller, and whenever
// the tank (plus extraX) gets more than one tile ahead it jumps forward by whole tiles, so its pattern
// stays on the ground's grid. It never steps back by itself.
class TankTrackController : public MyBehaviour {
public:
    float extraX = 0;
    float minimal = 1;  // the track's tile length, world units

    // Puts the track under the tank.
    void Reset();

    void Start() override;
    void Update() override;
};

// How fast the tank's wheels turn: against the tank's own travel and the ground's scrolling, scaled by
// the time scale (0 while paused).
class WheelSpriteFloatGetter : public BaseFloatGetter {
public:
    float velocityFactor = 1;
    float bgFactor = 1;
    float Get() override;
};

// Turns its object at the rate of `speed` (degrees per second), so a road wheel rolls with the tank.
class WheelSpinner : public MyBehaviour {
public:
    Ref<BaseFloatGetter> speed;
    void Update() override;
};

// On the tank: a radar it passes over glitches (its animator's "bool" parameter) until it has gone by.
class RadarGlitchCollider : public MyBehaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};
