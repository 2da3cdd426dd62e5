/*
 * Retunes countdowns that already exist: a setter casts the smooth held by its countdown to one
 * concrete kind and edits that smooth in place, so the countdown goes on driving the same object.
 * When the cast fails, SmoothOf logs and the edit is skipped. The setters return the derived type,
 * so kind-specific calls can still be chained.
 */
#include "toolkit/CountdownKinds.h"

#include <utility>

#include "toolkit/RenderSmooths.h"
#include "toolkit/TransformSmooths.h"
#include "toolkit/UISmooths.h"

namespace {
template <class S>
S* SmoothOf(Countdown* c, const char* what) {
    // dynamic_cast of a null pointer gives null, so a countdown without a smooth takes the log
    // path too. The result is borrowed; the countdown keeps ownership.
    auto* s = dynamic_cast<S*>(c->smooth.get());
    if (!s)
        Log::Line(Helpers::GoInfo(c, std::string(what) + ": the countdown drives another kind of smooth"));
    return s;
}
}  // namespace

TranslateCountdown* TranslateCountdown::ResetTranslate(Vector3 distance) {
    if (auto* s = SmoothOf<TranslateSmooth>(this, "ResetTranslate")) {
        s->destinationTranslate = distance;
        s->ResetSmooth();
    }
    return this;
}

TranslateXCountdown* TranslateXCountdown::ResetTranslate(float distance) {
    if (auto* s = SmoothOf<TranslateXSmooth>(this, "ResetTranslate")) {
        s->xTranslate = distance;
        s->ResetSmooth();
    }
    return this;
}

TranslateYCountdown* TranslateYCountdown::ResetTranslate(float distance) {
    if (auto* s = SmoothOf<TranslateYSmooth>(this, "ResetTranslate")) {
        s->yTranslate = distance;
        s->ResetSmooth();
    }
    return this;
}

FadeSpriteRendererCountdown* FadeSpriteRendererCountdown::RestartCountdown() {
    Countdown::RestartCountdown();
    return this;
}

FadeSpriteRendererCountdown* FadeSpriteRendererCountdown::RestartCountdown(float startAlpha,
                                                                           float destinationAlpha) {
    if (auto* s = SmoothOf<FadeSpriteRendererSmooth>(this, "RestartCountdown"))
        s->ReSetAttributes(startAlpha, destinationAlpha);
    // Runs after the alphas are stored, so the new run starts with them, and also runs when the
    // smooth was of another kind.
    return RestartCountdown();
}

TextSmoothCountdown* TextSmoothCountdown::SetLastCharacter(std::string text) {
    if (auto* s = SmoothOf<TextSmooth>(this, "SetLastCharacter")) s->lastCharacter = std::move(text);
    return this;
}

TextSmoothCountdown* TextSmoothCountdown::SetDeltaTimeEachCharacter(float deltaTime, bool resetCountdown) {
    auto* s = SmoothOf<TextSmooth>(this, "SetDeltaTimeEachCharacter");
    if (!s) return this;
    // Counts the gaps between characters: 11 characters at 0.05 s give 10 x 0.05 = 0.5 s. One
    // character gives 0, and a negative result is raised to 0 below.
    float seconds = float(s->stringLength - 1) * deltaTime;
    initialCountdown = seconds > 0 ? seconds : 0.f;
    if (resetCountdown) countdown = initialCountdown;
    return this;
}

FadeSpriteRendererCountdown* FadeSpriteRendererCountdowns::ToFadeSpriteRendererCountdown(
    Countdown* countdown) {
    if (!countdown) return nullptr;
    auto* f = dynamic_cast<FadeSpriteRendererCountdown*>(countdown);
    if (!f)
        Log::Line(Helpers::GoInfo(countdown, "ToFadeSpriteRendererCountdown: another class of countdown"));
    return f;
}
