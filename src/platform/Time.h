#pragma once

#include <cstdint>

// Frame and physics-step time. The scene advances it once per frame (BeginFrame) and once per fixed
// step. All values are seconds. Inside a fixed step deltaTime() answers the fixed step's length.
class Time {
public:
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0.001f ? s : 0.001f; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Scaled seconds since start-up (fixed-step time inside a fixed step).
    static float time() { return float(inFixedStep_ ? fixedTime_ : time_); }
    static float unscaledTime() { return float(unscaledTime_); }
    static float realtimeSinceStartup();
    static uint64_t frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixedStep_; }
    // Longest frame time that counts; a longer hitch is cut to this (seconds).
    static constexpr float maximumDeltaTime = 1.f / 3.f;
    static int targetFrameRate;

    // Headless: frames are exactly 1/60 s long and the real-time clock is the simulated one.
    static void SetHeadless(bool headless) { headless_ = headless; }
    static bool headless() { return headless_; }
    static constexpr float headlessFrameTime = 1.f / 60.f;

    // Engine side: start a frame of `frameSeconds` real seconds (capped), then take fixed steps while
    // BeginFixedStep() answers true, closing each with EndFixedStep().
    static void BeginFrame(float frameSeconds);
    static bool BeginFixedStep();
    static void EndFixedStep() { inFixedStep_ = false; }
    // Back to the state at start-up (tests).
    static void Reset();

private:
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
    static inline double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false, headless_ = false;
};
