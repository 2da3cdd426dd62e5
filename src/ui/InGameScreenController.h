#pragma once

#include "core/MyBehaviour.h"

class Image;

// The in-game HUD. So far it holds the full-screen white image used by the game's flashes; lives,
// bombs, score and the rest are not shown yet.
class InGameScreenController : public MyBehaviour {
public:
    Image* whiteBG = nullptr;
};
