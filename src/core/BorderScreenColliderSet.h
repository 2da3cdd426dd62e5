#pragma once

#include "core/MyBehaviour.h"

class BoxCollider2D;

// Sizes a box collider to exactly cover the visible play area, once the play zone is measured.
class BorderScreenColliderSet : public MyBehaviour {
public:
    BoxCollider2D* collider = nullptr;
    void Start() override;
};
