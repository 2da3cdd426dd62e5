#pragma once

#include "core/MyBehaviour.h"

class Image;

// The in-game HUD. The HUD issue fills in lives, bombs, score and the rest; the full-screen white image
// used by the game's flashes is already here.
class InGameScreenController : public MyBehaviour {
public:
    Image* whiteBG = nullptr;
    // Shows `score`, counting up to it unless `instantly`.
    virtual void UpdateScore(int score, bool instantly) {
        (void)score;
        (void)instantly;
    }
};
