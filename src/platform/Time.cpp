#include "platform/Time.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

int Time::targetFrameRate = 60;

namespace {
// Rounding slack: a frame that brings real time within this of a whole step takes no extra step, so
// frames of exactly one step (headless) take exactly one each.
constexpr double kSlack = 1e-6;
}  // namespace

float Time::realtimeSinceStartup() {
    if (headless_) return float(unscaledTime_);
    return float(SDL_GetTicks64()) / 1000.f;
}

void Time::BeginFrame(float frameSeconds) {
    if (!(frameSeconds > 0)) frameSeconds = 0;
    if (frameSeconds > maximumDeltaTime) frameSeconds = maximumDeltaTime;
    frameSeconds_ = frameSeconds;
    ++frameCount_;
    pending_ += frameSeconds;
    const double h = fixedDeltaTime_;
    int due = pending_ > kSlack ? int(std::ceil((pending_ - kSlack) / h)) : 0;
    if (due > maxStepsPerFrame) {
        // Too far behind: take the most steps allowed and let the rest of the time go (the game slows).
        due = maxStepsPerFrame;
        pending_ = due * h;
    }
    stepsDue_ = due;
    interpolation_ = float(std::clamp(1.0 + (pending_ - due * h) / h, 0.0, 1.0));
}

bool Time::BeginStep() {
    if (stepsDue_ <= 0) return false;
    --stepsDue_;
    const float h = fixedDeltaTime_;
    pending_ -= h;
    ++stepCount_;
    unscaledDeltaTime_ = h;
    deltaTime_ = h * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += h;
    return true;
}

bool Time::BeginFixedStep() {
    // A physics step is due when it can advance a whole step without passing scaled time: one per
    // simulation step at time scale 1, none while paused. The tolerance absorbs rounding.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) return false;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = defaultStep;
    timeScale_ = 1;
    frameSeconds_ = 0;
    interpolation_ = 1;
    pending_ = 0;
    time_ = fixedTime_ = unscaledTime_ = 0;
    frameCount_ = stepCount_ = 0;
    stepsDue_ = 0;
    inFixedStep_ = false;
}
