#pragma once

#include "core/MyBehaviour.h"

class Image;
class Transform;

// The in-game HUD. The HUD issue fills in lives, bombs, score and the rest; the full-screen white image
// used by the game's flashes is already here.
class InGameScreenController : public MyBehaviour {
public:
    Image* whiteBG = nullptr;
    // Where a picked-up bomb flies to: the bomb counter's world position.
    Transform* bombPosition = nullptr;

    // Displays the tank reads into.
    virtual void UpdateScore(int score, bool instantly) {
        (void)score;
        (void)instantly;
    }
    virtual void UpdateTankUI(int lives) { (void)lives; }
    virtual void UpdateBombUI(int bomb) { (void)bomb; }
    virtual void UpdateMegaLaser(float percent, bool instantly) {
        (void)percent;
        (void)instantly;
    }
    // The "READY" announcement of a new life.
    virtual void ShowReady() {}
};
