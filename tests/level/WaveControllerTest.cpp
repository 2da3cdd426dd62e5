#include "level/LevelTestKit.h"

#include "level/WaveController.h"

namespace {
class Waves : public LevelGame {
protected:
    int Spawned() const { return stats->lastLevelData.enemiesSpawned; }
    // Counts of enemies sent, read at each of `times` (seconds from the wave's start).
    std::vector<int> SpawnedAt(const std::vector<float>& times) {
        std::vector<int> out;
        float now = 0;
        for (float t : times) {
            Seconds(t - now);
            now = t;
            out.push_back(Spawned());
        }
        return out;
    }
};
}  // namespace

TEST_F(Waves, AGroupIsSpreadEvenlyOverTheWaveAndTheWaveEndsWithItsLastEnemy) {
    StartMission(Level(100, {Wave(6, {{"Enemy-Fighter", 4}})}));
    ASSERT_TRUE(UntilFirstWave());
    EXPECT_EQ(SpawnedAt({1.9f, 2.1f, 3.9f, 4.1f, 5.9f}), (std::vector<int>{1, 2, 2, 3, 3}));
    EXPECT_EQ(level()->state, State::WAVE_EXISTING);
    Seconds(0.2f);
    EXPECT_EQ(Spawned(), 4);
    EXPECT_EQ(level()->state, State::WAVE_ENDING);
    EXPECT_FALSE(level()->currentWave);
}

TEST_F(Waves, SurvivalDoublesTheLengthAndSendsTwiceQtyLessOne) {
    StartSurvival(Level(0, {Wave(10, {{"Enemy-Fighter", 3}})}, ""));
    ASSERT_TRUE(UntilFirstWave());
    EXPECT_EQ(SpawnedAt({0, 4.9f, 5.1f, 10.1f, 15.1f, 19.9f}), (std::vector<int>{1, 1, 2, 3, 4, 4}));
    Seconds(0.2f);
    EXPECT_EQ(Spawned(), 5);
    EXPECT_NE(level()->state, State::WAVE_EXISTING);
}

TEST_F(Waves, TheDropperTimerRetriesEverySecondWhileADropperOrAnItemIsOnScreen) {
    items->spawnDropperFirstTime = 1;
    items->spawnDropperDeltaTime = 2;
    StartMission(Level(100, {Wave(30, {{"Enemy-Fighter", 2}})}));
    ASSERT_TRUE(UntilFirstWave());
    Seconds(1.1f);
    ASSERT_TRUE(level()->enemyDropper);
    EXPECT_EQ(items->asks, 1);
    Seconds(4.3f);  // tries at 3, 4 and 5 find the dropper on screen
    EXPECT_EQ(items->asks, 1);
    auto* dropper = static_cast<standin::Dropper*>(level()->enemyDropper.get());
    ASSERT_NE(dropper, nullptr);
    dropper->Kill();  // drops its item
    ASSERT_EQ(level()->LiveItemCount(), 1);
    Seconds(2.5f);  // tries at 6, 7 and 8 find the item
    EXPECT_EQ(items->asks, 1);
    level()->itemControllers.front()->Die();
    Seconds(0.6f);
    EXPECT_EQ(items->asks, 2);
    EXPECT_TRUE(level()->enemyDropper);

    // With no item to give, it asks again each second and sends nothing.
    level()->enemyDropper->gameObject->scene()->Destroy(level()->enemyDropper->gameObject);
    items->available = false;
    Seconds(2.1f);
    int asks = items->asks;
    Seconds(3);
    EXPECT_EQ(items->asks, asks + 3);
    EXPECT_FALSE(level()->enemyDropper);
}

TEST_F(Waves, EachWaveStartsItsOwnDropperTimer) {
    items->spawnDropperFirstTime = 2.5f;
    StartMission(Level(100, {Wave(2, {{"Enemy-Fighter", 2}}), Wave(2, {{"Enemy-Fighter", 2}})}));
    ASSERT_TRUE(UntilFirstWave());
    Seconds(2.4f);  // the first wave is gone at 2 s, with its timer
    KillAll();
    ASSERT_TRUE(Until(State::WAVE_EXISTING, 2));
    EXPECT_EQ(level()->waveId, 1);
    Seconds(2.4f);
    EXPECT_EQ(items->asks, 0);
}
