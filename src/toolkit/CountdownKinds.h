#pragma once

#include <string>

#include "platform/Math.h"
#include "toolkit/Countdown.h"

// Countdown classes that only add setters for one kind of smooth. Each is made by the factory operation
// that builds that kind, so its smooth always matches; a mismatch logs and changes nothing.
//
// ResetTranslate changes the distance and clears the distance covered; the timing is untouched
// (callers restart the countdown).

class TranslateCountdown : public Countdown {
public:
    TranslateCountdown* ResetTranslate(Vector3 distance);
};

class TranslateXCountdown : public Countdown {
public:
    TranslateXCountdown* ResetTranslate(float distance);
};

class TranslateYCountdown : public Countdown {
public:
    TranslateYCountdown* ResetTranslate(float distance);
};

class FadeSpriteRendererCountdown : public Countdown {
public:
    FadeSpriteRendererCountdown* RestartCountdown() override;
    using Countdown::RestartCountdown;
    // New start and destination alphas, then a restart.
    FadeSpriteRendererCountdown* RestartCountdown(float startAlpha, float destinationAlpha);
};

class TextSmoothCountdown : public Countdown {
public:
    // The cursor shown while typing.
    TextSmoothCountdown* SetLastCharacter(std::string text);
    // The duration becomes (characters - 1) x deltaTime seconds; with resetCountdown also the time left.
    TextSmoothCountdown* SetDeltaTimeEachCharacter(float deltaTime, bool resetCountdown);
};

struct FadeSpriteRendererCountdowns {
    // The countdown as a fade countdown, or none (logged when it is another class).
    static FadeSpriteRendererCountdown* ToFadeSpriteRendererCountdown(Countdown* countdown);
};
