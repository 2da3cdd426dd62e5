#pragma once

#include <memory>
#include <vector>

#include "toolkit/Countdown.h"

// A countdown that cycles through phases, one smooth and one duration each: blinking, pulsing,
// shuttling. It loops until stopped, or, with canLoop off, ends after `times` whole cycles (never when
// `times` is 0 or less). The phase smooths are linear unless changed.
class FlashCountdown : public Countdown {
public:
    int currentIndex = 0;
    std::vector<std::unique_ptr<Smooth>> smooths;
    std::vector<float> initialCountdowns;  // seconds, one per phase
    int times = 0;
    bool canLoop = false;
    bool flashFinished = false;

    // Every phase lasts `countdown` seconds; phase 0 is applied at once. An empty list logs and leaves
    // the countdown stopped.
    FlashCountdown* SetFlashSmoothCountdownAttributes(std::vector<std::unique_ptr<Smooth>> phases,
                                                      float countdown, bool isFixedUpdate);
    FlashCountdown* SetActivate(bool flag) override;
    // Every phase's duration; with reSetCurrentCountdown also the running phase's.
    FlashCountdown* SetDeltaTime(float deltaTime, bool reSetCurrentCountdown);
    FlashCountdown* SetDeltaTime(int i, float deltaTime, bool reSetCurrentCountdown);
    // Easing of phase `id`, or of every phase for -1.
    FlashCountdown* SetEasing(Easing::EasingType easingType) override { return SetEasing(easingType, -1); }
    FlashCountdown* SetInOut(Easing::InOutType inOutType) override { return SetInOut(inOutType, -1); }
    FlashCountdown* SetEasing(Easing::EasingType easingType, int id);
    FlashCountdown* SetInOut(Easing::InOutType inOutType, int id);
    FlashCountdown* SetEasing(Easing::EasingType easingType, Easing::InOutType inOutType, int id);
    FlashCountdown* SetCanLoop(bool flag);
    FlashCountdown* SetTimes(int times);
    // Back to phase 0 at its full duration; the start delay, `times` and the smooths stay as they are.
    FlashCountdown* RestartCountdown() override;
    using Countdown::RestartCountdown;

protected:
    void DoInternalCountdown() override;
    void DoDebugText() override {}
    virtual void PreCompletePhase();

private:
    template <class Fn>
    FlashCountdown* ForPhases(int id, Fn fn);
};
