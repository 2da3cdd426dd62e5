/*
 * Runs a list of smooths one after another, each for its own duration, and starts over after the
 * last. Setup fills the phase list and a duration list of equal length, and resets easing, looping
 * and the cycle count, so the other setters belong after it. Each step lowers the remaining time,
 * applies the current phase and, at zero, moves to the next one. A wrap back to phase 0 counts as
 * a whole cycle, which ends the run only when looping is off and the count is used up.
 */
#include "toolkit/FlashCountdown.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/Log.h"

namespace {
// Negative values become 0, and so does NaN, since the comparison is false for it.
float NonNegative(float seconds) {
    return seconds > 0 ? seconds : 0.f;
}
}  // namespace

FlashCountdown* FlashCountdown::SetFlashSmoothCountdownAttributes(std::vector<std::unique_ptr<Smooth>> phases,
                                                                  float t, bool fixedUpdate) {
    // Null phases are dropped here, so the rest of the class can dereference each entry unchecked.
    phases.erase(std::remove(phases.begin(), phases.end(), nullptr), phases.end());
    // The assignment below would destroy the old smooths, including one whose Execute may still be
    // on the call stack, so during a callback they are handed to Retire first.
    if (runningCallbacks_ > 0) Retire(smooths);
    smooths = std::move(phases);
    isFixedUpdate = fixedUpdate;
    currentIndex = 0;
    if (smooths.empty()) {
        Log::Line(Helpers::GoInfo(this, "FlashCountdown: no phases"));
        initialCountdowns.clear();
        isActivate = false;
        return this;
    }
    initialCountdowns.assign(smooths.size(), NonNegative(t));
    for (auto& s : smooths) s->easingType = Easing::_0_Linear;
    {
        CallbackScope scope(*this);
        smooths[0]->Execute(0);
    }
    countdown = initialCountdown = initialCountdowns[0];
    isActivate = true;
    destroyOnComplete = false;
    times = 1;
    canLoop = true;
    flashFinished = false;
    return this;
}

FlashCountdown* FlashCountdown::SetActivate(bool flag) {
    // Only the finished flag is cleared; phase and remaining time stay, so a stopped flash resumes
    // where it was.
    if (flag) flashFinished = false;
    isActivate = flag;
    return this;
}

FlashCountdown* FlashCountdown::SetDeltaTime(float deltaTime, bool reSetCurrentCountdown) {
    // Without the reset flag the running phase keeps its time, and the new durations apply as
    // later phases are loaded.
    std::fill(initialCountdowns.begin(), initialCountdowns.end(), NonNegative(deltaTime));
    if (reSetCurrentCountdown) countdown = initialCountdown = NonNegative(deltaTime);
    return this;
}

FlashCountdown* FlashCountdown::SetDeltaTime(int i, float deltaTime, bool reSetCurrentCountdown) {
    if (i < 0 || i >= int(initialCountdowns.size())) {
        Log::Line("FlashCountdown.SetDeltaTime: no phase " + std::to_string(i));
        return this;
    }
    initialCountdowns[size_t(i)] = NonNegative(deltaTime);
    if (i == currentIndex && reSetCurrentCountdown) countdown = initialCountdown = NonNegative(deltaTime);
    return this;
}

template <class Fn>
FlashCountdown* FlashCountdown::ForPhases(int id, Fn fn) {
    // An id of -1 on an empty list does nothing and logs nothing; any other id without a phase is
    // logged.
    if (id == -1) {
        for (auto& s : smooths) fn(*s);
    } else if (id >= 0 && id < int(smooths.size())) {
        fn(*smooths[size_t(id)]);
    } else {
        Log::Line("FlashCountdown: no phase " + std::to_string(id));
    }
    return this;
}

FlashCountdown* FlashCountdown::SetEasing(Easing::EasingType easingType, int id) {
    return ForPhases(id, [&](Smooth& s) { s.easingType = easingType; });
}

FlashCountdown* FlashCountdown::SetInOut(Easing::InOutType inOutType, int id) {
    return ForPhases(id, [&](Smooth& s) { s.inOutType = inOutType; });
}

FlashCountdown* FlashCountdown::SetEasing(Easing::EasingType easingType, Easing::InOutType inOutType,
                                          int id) {
    return ForPhases(id, [&](Smooth& s) {
        s.easingType = easingType;
        s.inOutType = inOutType;
    });
}

FlashCountdown* FlashCountdown::SetCanLoop(bool flag) {
    canLoop = flag;
    return this;
}

FlashCountdown* FlashCountdown::SetTimes(int t) {
    times = t;
    return this;
}

// `times` is not refilled. A run that ended by count leaves it at 0, which means no end, so set it
// again for another limited run.
FlashCountdown* FlashCountdown::RestartCountdown() {
    isActivate = true;
    flashFinished = false;
    currentIndex = 0;
    if (!initialCountdowns.empty()) countdown = initialCountdown = initialCountdowns[0];
    return this;
}

void FlashCountdown::PreCompletePhase() {
    smooths[size_t(currentIndex)]->ResetSmooth();
}

void FlashCountdown::DoInternalCountdown() {
    if (smooths.empty() || initialCountdowns.size() != smooths.size()) {
        isActivate = false;
        return;
    }
    // Clamping makes the exact test against 0 below reliable. Overshoot is dropped: with 0.1 s
    // left and a 0.25 s step, the next phase still starts at its full duration.
    countdown = countdown > 0 ? std::max(countdown - deltaTime(), 0.f) : 0.f;
    {
        CallbackScope scope(*this);
        smooths[size_t(currentIndex)]->Execute(percent());
    }
    // A phase callback may have replaced the phase list.
    if (smooths.empty() || initialCountdowns.size() != smooths.size() || currentIndex >= int(smooths.size()))
        return;
    if (countdown != 0) return;
    // Must run before the index moves, because it resets the phase at currentIndex.
    PreCompletePhase();
    currentIndex = Helpers::NextIndex(currentIndex, int(smooths.size()));
    initialCountdown = countdown = initialCountdowns[size_t(currentIndex)];
    if (canLoop || currentIndex != 0) return;
    // With `times` at 2, the first wrap lowers it to 1 and goes on, and the second finds 1 and
    // finishes. Starting from 0 it only goes down and never meets 1; the INT_MIN test stops it
    // from overflowing.
    int before = times;
    if (times > INT_MIN) --times;
    if (before != 1) return;
    // The finished state is set before the callback, so a callback that restarts the countdown is
    // not overruled afterwards.
    flashFinished = true;
    isActivate = false;
    RunCompleteExecutor();
    if (destroyOnComplete) RequestRemoval();
}
