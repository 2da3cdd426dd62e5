#include "level/LevelTestKit.h"

#include "backgrounds/BackgroundsController.h"
#include "level/WaveController.h"

namespace {
using GState = GameController::State;

// Kills every enemy on screen each second until the level reaches `state`.
class LevelFlow : public LevelGame {
protected:
    bool KillUntil(State state, float limit = 120) {
        for (int s = 0; s < int(limit); ++s) {
            if (Until(state, 1)) return true;
            KillAll();
        }
        return false;
    }
};
}  // namespace

TEST_F(LevelFlow, AMissionPlaysItsWavesThenTheBossThenEnds) {
    StartMission(Level(8, {Wave(2, {{"Enemy-Fighter", 3}}), Wave(2, {{"Enemy-Helicopter", 2}})}));
    EXPECT_EQ(gc->state, GState::INGAME);
    EXPECT_EQ(level()->state, State::STARTING);
    ASSERT_FALSE(hud->announces.empty());
    EXPECT_EQ(hud->announces.front(), "MISSION 1");
    ASSERT_TRUE(Until(State::WAVE_EXISTING, 2));
    EXPECT_EQ(level()->waveId, 0);
    ASSERT_TRUE(KillUntil(State::WARNING_BOSS_AND_SLOW_MAP));
    EXPECT_TRUE(level()->isLevelLengthReached);
    EXPECT_FALSE(level()->currentWave);  // the wave running when the length elapsed stopped at once
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10));
    EXPECT_FLOAT_EQ(gc->backgroundController->speed, 0);
    EXPECT_EQ(hud->bossBarsShown, 1);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_TRUE(Boss()->shooting);
    stats->tempProgress.score = 1234;
    Boss()->Kill();
    EXPECT_EQ(level()->state, State::BOSS_DYING);
    ASSERT_TRUE(Until(State::LEVEL_FINISHING, 2));
    Seconds(3 + gc->missionCompleteTime + 0.2f);
    EXPECT_EQ(gc->state, GState::FINISHLEVEL);
    EXPECT_EQ(hud->announces.back(), "MISSION COMPLETED");
    // Three lives left: 15000 on top of the score; lastScore holds the score without it.
    EXPECT_EQ(stats->tempProgress.score, 1234 + 15000);
    EXPECT_FLOAT_EQ(stats->lastLevelData.lastScore, 1234);
    Frames(1);
    EXPECT_FALSE(gc->levelController);
}
