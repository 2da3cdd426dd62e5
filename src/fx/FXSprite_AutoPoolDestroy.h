#pragma once

#include "platform/Object.h"
#include "pool/PoolReuse.h"

class Countdown;
class SpriteRenderer;

// A pooled sprite effect (a flash, a black hole, a burst picture) that shows at full opacity, waits
// `delayFade` seconds, fades its sprite out over `fadeOutTime` seconds and returns itself to the pool.
// One kept fade, made idle at first creation, serves every life: each hand-out sets the sprite's alpha
// to 1 and restarts it.
class FXSprite_AutoPoolDestroy : public PoolReuse {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float delayFade = 0;    // seconds
    float fadeOutTime = 0;  // seconds
    Ref<Countdown> countdown;

    void ExtraFirstInstantiateInit() override;
    void ExtraReuse() override;
    // Back to the pool now; the fade stops until the next hand-out.
    void ForceDestroy();

private:
    Countdown* EnsureCountdown();
};
