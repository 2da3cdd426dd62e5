#pragma once

#include "core/MyBehaviour.h"

// The scrolling backgrounds. It keeps the picture set and speed it was given; it draws no layers yet.
class BackgroundsController : public MyBehaviour {
public:
    int spriteId = 0;
    float speed = 1;
    bool active = false;

    void ManualStart(bool activate) { active = activate; }
    void SetSpriteId(int id) { spriteId = id; }
    void SetSpeed(float s) { speed = s; }
};
