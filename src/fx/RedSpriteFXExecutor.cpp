/*
 * Flashes a sprite by setting the hit colour and letting one stored tint countdown bring the
 * normal colour back. PoolReuseAffect and HideSprite both stop that countdown before they set
 * their own colour, since a running tint would write over it.
 */
#include "fx/RedSpriteFXExecutor.h"

#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/Colors.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"

void RedSpriteFXExecutor::Execute() {
    SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) {
        Log::Line(name() + " no spriteRenderer (RedSpriteFXExecutor)");
        return;
    }
    sprite->color = Colors::NewColor(sprite->color, hitColor);
    if (Countdown* c = countdown.get(); c && !c->isRemoved()) {
        c->RestartCountdown();
        return;
    }
    // The colour smooth starts from the colour just set, so every restart flashes from `hitColor`.
    Countdown* c = Countdowns::Tint(sprite, color, kFlashTime);
    // Kept after completion so that the next hit can restart it instead of building another.
    c->SetDestroyOnComplete(false);
    countdown = c;
}

void RedSpriteFXExecutor::StopFlash() {
    // This only halts the tint; the sprite keeps its current colour until the caller sets one.
    if (Countdown* c = countdown.get()) c->Deactivate();
}

void RedSpriteFXExecutor::PoolReuseAffect() {
    StopFlash();
    if (SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = Colors::white;
}

void RedSpriteFXExecutor::HideSprite() {
    StopFlash();
    if (SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = Colors::alpha_zero;
}
