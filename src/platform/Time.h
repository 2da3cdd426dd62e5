#pragma once

#include <cstdint>

// The simulation clock. Everything that decides the game runs on fixed steps of fixedDeltaTime() real
// seconds (1/60 s): each step runs FixedUpdate and the physics step, then Update and LateUpdate. A frame
// adds its real time to the clock and takes as many steps as that time allows (at most
// maxStepsPerFrame; past that the game slows down rather than falling further behind), then draws.
// Steps run ahead of real time by less than one step, and drawing interpolates between the last two
// steps by interpolation(), so motion is even at any frame rate and the game plays the same at all.
//
// All values are seconds. deltaTime() is the step's length times timeScale (inside a physics step, the
// fixed step itself); unscaledDeltaTime() is the step's length whatever the time scale.
class Time {
public:
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0.001f ? s : 0.001f; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Scaled seconds since start-up (physics-step time inside a physics step).
    static float time() { return float(inFixedStep_ ? fixedTime_ : time_); }
    static float unscaledTime() { return float(unscaledTime_); }
    static float realtimeSinceStartup();
    // Frames drawn (or run headless) and simulation steps taken since start-up.
    static uint64_t frameCount() { return frameCount_; }
    static uint64_t stepCount() { return stepCount_; }
    // Real seconds of the current frame (capped), for what follows the wall clock (sound, drawing).
    static float frameSeconds() { return frameSeconds_; }
    static bool inFixedStep() { return inFixedStep_; }
    // Where drawing stands between the state before the last step (0) and after it (1).
    static float interpolation() { return interpolation_; }
    // Amounts written "per step" in the game were tuned on physics steps of 0.02 s and frames of 1/60 s:
    // how many such steps one step is worth (inside a physics step, steps of 0.02 s; elsewhere frames of
    // 1/60 s). A per-step amount times this, or a per-step factor to this power, keeps its effect a second.
    static constexpr float tuningPhysicsStep = 0.02f, tuningFrame = 1.f / 60.f;
    static float tuningSteps() { return fixedDeltaTime_ / (inFixedStep_ ? tuningPhysicsStep : tuningFrame); }
    // Longest frame time that counts; a longer hitch is cut to this (seconds).
    static constexpr float maximumDeltaTime = 1.f / 3.f;
    // Most simulation steps one frame takes (with 1/60 s steps: full speed down to 12 frames a second).
    static constexpr int maxStepsPerFrame = 5;
    static constexpr float defaultStep = 1.f / 60.f;
    // Frames a second the windowed loop's limiter aims at (--fps overrides it).
    static int targetFrameRate;

    // Headless: frames are exactly 1/60 s long (1/N s with --fps N) and the real-time clock is the
    // simulated one.
    static void SetHeadless(bool headless) { headless_ = headless; }
    static bool headless() { return headless_; }
    static constexpr float headlessFrameTime = 1.f / 60.f;

    // Engine side: start a frame of `frameSeconds` real seconds (capped), then take simulation steps while
    // BeginStep() answers true; inside each, physics steps while BeginFixedStep() answers true, closing
    // each with EndFixedStep(). EndFrame() sets the interpolation for drawing.
    static void BeginFrame(float frameSeconds);
    // Steps the frame will still take (known at the start of the frame, so that the last one can be told).
    static int stepsDue() { return stepsDue_; }
    static bool BeginStep();
    // Takes no further step in this frame (a replay that has fed its last step).
    static void CancelRemainingSteps() { stepsDue_ = 0; }
    static bool BeginFixedStep();
    static void EndFixedStep() { inFixedStep_ = false; }
    // Back to the state at start-up (tests).
    static void Reset();

private:
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = defaultStep, timeScale_ = 1;
    static inline float frameSeconds_ = 0, interpolation_ = 1;
    // Real time not yet simulated; negative while the steps are ahead of real time.
    static inline double pending_ = 0;
    static inline double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
    static inline uint64_t frameCount_ = 0, stepCount_ = 0;
    static inline int stepsDue_ = 0;
    static inline bool inFixedStep_ = false, headless_ = false;
};
