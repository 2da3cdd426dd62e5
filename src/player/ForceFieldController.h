#pragma once

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

class SpriteRenderer;

// The shield bubble around the tank. It is drawn additively, so black shows nothing and the shield
// colours glow over the tank.
class ForceFieldController : public MyBehaviour {
public:
    Ref<SpriteRenderer> meshRenderer;

    // Sets the bubble's red, green and blue, keeping its alpha.
    void SetColor(Color colour);
};
