#pragma once

#include "components/BaseExecutor.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Countdown;
class SpriteRenderer;

// The hit flash: the sprite turns `hitColor` at once and goes back to `color` over 0.5 seconds. A hit
// during a running flash turns it `hitColor` again and starts the 0.5 seconds afresh; one kept timer
// serves every flash. Only r, g and b are tinted: the sprite's alpha is left alone. Without a sprite it
// logs its name and " no spriteRenderer (RedSpriteFXExecutor)".
class RedSpriteFXExecutor : public BaseExecutor {
public:
    static constexpr float kFlashTime = 0.5f;

    Ref<SpriteRenderer> spriteRenderer;
    Color color{1, 1, 1, 1};
    Color hitColor{1, 0, 0, 1};
    Ref<Countdown> countdown;

    void Execute() override;
    // On reuse: no flash running, the sprite opaque white.
    void PoolReuseAffect();
    // The flash stops and the sprite becomes transparent white.
    void HideSprite();

private:
    void StopFlash();
};
