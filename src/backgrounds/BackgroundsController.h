#pragma once

#include "core/MyBehaviour.h"

// The layered scrolling backgrounds. The backgrounds issue builds the layers; the controller already
// keeps the picture set and speed it was given.
class BackgroundsController : public MyBehaviour {
public:
    int spriteId = 0;
    float speed = 1;
    bool active = false;

    void ManualStart(bool activate) { active = activate; }
    void SetSpriteId(int id) { spriteId = id; }
    void SetSpeed(float s) { speed = s; }
};
