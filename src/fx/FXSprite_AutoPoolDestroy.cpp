/*
 * Drives each life of the effect from one stored countdown, whose completion returns the object to
 * the pool. EnsureCountdown builds it idle, ExtraReuse starts it and ForceDestroy ends it early.
 */
#include "fx/FXSprite_AutoPoolDestroy.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "pool/PoolManager.h"
#include "toolkit/Colors.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

Countdown* FXSprite_AutoPoolDestroy::EnsureCountdown() {
    // A stored countdown that is gone or removed is replaced by a new one.
    if (Countdown* c = countdown.get(); c && !c->isRemoved()) return c;
    Ref<GameObject> self(gameObject);
    Countdown* c = nullptr;
    if (SpriteRenderer* sprite = spriteRenderer.get()) {
        // Every hand-out starts opaque, so the fade always runs from 1.
        c = Countdowns::Fade(sprite, 1, 0, fadeOutTime);
        c->SetDelay(delayFade)->SetCompleteFunction([self] { PoolManager::PoolDestroy(self); });
    } else {
        // Nothing to fade: the effect still leaves after the same time.
        Log::Line("Can't find spriteRenderer in " + Helpers::GoInfo(this));
        // With a delay of 1 and a fade of 0.5 this fires after 1.5 seconds.
        c = Countdowns::Function(
            this, [self] { PoolManager::PoolDestroy(self); }, delayFade + fadeOutTime);
    }
    // It must outlive its completion to be restarted, and stay idle so that creation alone does
    // not return the object.
    c->SetDestroyOnComplete(false)->Deactivate();
    countdown = c;
    return c;
}

void FXSprite_AutoPoolDestroy::ExtraFirstInstantiateInit() {
    EnsureCountdown();
}

void FXSprite_AutoPoolDestroy::ExtraReuse() {
    if (SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = Colors::AlphaMax(sprite->color);
    EnsureCountdown()->RestartCountdown();
}

void FXSprite_AutoPoolDestroy::ForceDestroy() {
    // Stopped first, so that the pending countdown cannot return the object a second time.
    if (Countdown* c = countdown.get()) c->Deactivate();
    PoolManager::PoolDestroy(gameObject);
}
