#pragma once

#include "level/LevelController.h"

class Timer;

// The endless level: survival waves one after another, no boss, against a stopwatch. The waves are
// played once in order, then the last 21 repeat for ever.
class SurvivalLevelController : public LevelController {
public:
    // Waves stepped back after the last one.
    static constexpr int kRollBack = 20;
    // A level length that never elapses.
    static constexpr float kEndlessLength = 999999;

    // Seconds survived; runs from the tank's first action on, through deaths and new lives.
    Timer* timer = nullptr;

    bool IsSurvival() const override { return true; }
    void PlayerAction_FromPlayerController() override;
    void Update() override;

protected:
    void ManualStart_Custom() override;
    void SetMapReached() override;
    void ConfigNewWaveId() override;
};
