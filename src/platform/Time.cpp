#include "platform/Time.h"

#include <SDL.h>

int Time::targetFrameRate = 60;

float Time::realtimeSinceStartup() {
    if (headless_) return float(unscaledTime_);
    return float(SDL_GetTicks64()) / 1000.f;
}

void Time::BeginFrame(float frameSeconds) {
    if (frameSeconds < 0) frameSeconds = 0;
    if (frameSeconds > maximumDeltaTime) frameSeconds = maximumDeltaTime;
    unscaledDeltaTime_ = frameSeconds;
    deltaTime_ = frameSeconds * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += frameSeconds;
    ++frameCount_;
}

bool Time::BeginFixedStep() {
    // A step is due when fixed time can advance a whole step without passing frame time; the small
    // tolerance keeps 1/60 s frames from drifting a step late through rounding.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) return false;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    time_ = fixedTime_ = unscaledTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
}
