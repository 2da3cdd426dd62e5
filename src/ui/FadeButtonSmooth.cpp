/*
 * Fades a button through its single alpha: Fade gives a smooth to a new countdown on the button's
 * object, and DOExecute writes the interpolated alpha for as long as the target can still be
 * reached.
 */
#include "ui/FadeButtonSmooth.h"

#include <memory>

#include "platform/GameObject.h"
#include "toolkit/Countdown.h"
#include "ui/UIButtonController.h"

FadeButtonSmooth* FadeButtonSmooth::SetAttributes(UIButtonController* button, float start,
                                                  float destination) {
    Init(button, start, destination);
    return this;
}

void FadeButtonSmooth::DOExecute(float l) {
    if (UIButtonController* b = target.get()) b->SetAlpha(AlphaAt(l));
}

Countdown* FadeButtonSmooth::Fade(UIButtonController* button, float destination, float time) {
    auto s = std::make_unique<FadeButtonSmooth>();
    // Starting from the current alpha keeps a fade begun in the middle of another from jumping.
    s->SetAttributes(button, button ? button->alpha : 0.f, destination);
    Countdown* c = Countdown::New(button ? button->gameObject : nullptr, time);
    c->SetSmoothCountdownAttributes(std::move(s), time, false);
    c->SetActivateAndDestroyOnComplete(true);
    return c;
}
