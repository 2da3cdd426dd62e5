#include "level/LevelTestKit.h"

#include "level/ItemDropperSpawnerController.h"
#include "level/WaveController.h"
#include "platform/Time.h"
#include "toolkit/Countdown.h"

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

// The level destroys a wave when the tank dies or bombs; the wave object itself only goes at the end of
// the frame. Its spawn and dropper timers used to fire in that very frame: the last spawn reported the
// wave's end over the dead tank (no new life was ever asked for), any other spawn brought an enemy that
// was never told to run away (a hovering one held the level for ever), and a bombed frame let a fresh
// enemy through. Each case dies or bombs at the start of the frame in which both timers fire.
TEST_F(Waves, AWaveTheLevelDestroysSendsNothingMoreInThatFrame) {
    struct Case {
        const char* name;
        int qty;     // over 2 s: the death comes at the second spawn, the last one when qty is 2
        bool hover;  // the enemies hold their place until told to run away
        bool bomb;   // bomb instead of dying
    };
    const Case cases[] = {
        {"last spawn, death", 2, false, false},
        {"last spawn, bomb", 2, false, true},
        {"hovering helicopter, death", 3, true, false},
        {"hovering helicopter, bomb", 3, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        float interval = 2.f / float(k.qty - 1);
        items->spawnDropperFirstTime = interval;
        items->asks = 0;
        tank->newLiveRequests = 0;
        StartMission(Level(100, {Wave(2, {{"Enemy-Helicopter", k.qty}})}));
        ASSERT_TRUE(UntilFirstWave());
        bool struck = false;
        int spawnedBefore = -1;
        scene->frameBeginHooks.push_back([&] {
            LevelController* l = level();
            if (k.hover)
                for (standin::Enemy* e : Enemies())
                    if (!e->running) e->speed = 0;
            WaveController* wave = l ? l->currentWave.get() : nullptr;
            if (struck || !wave) return;
            Countdown* spawn = wave->enemySpawnCountdowns[0].get();
            Countdown* dropper = wave->itemDropperSpawner->spawnDropperCountdown.get();
            float dt = Time::headlessFrameTime * Time::timeScale();
            if (!spawn || !spawn->isActivate || spawn->countdown > dt) return;
            // Both timers are due in this frame.
            ASSERT_TRUE(dropper && dropper->isActivate && dropper->countdown <= dt);
            struck = true;
            spawnedBefore = Spawned();
            if (k.bomb)
                l->PlayerUseBomb_FromPlayerController();
            else
                tank->Die();
        });
        Seconds(interval + 0.1f);
        scene->frameBeginHooks.pop_back();
        ASSERT_TRUE(struck);
        EXPECT_EQ(Spawned(), spawnedBefore);
        EXPECT_EQ(items->asks, 0);
        EXPECT_FALSE(level()->enemyDropper);
        EXPECT_FALSE(level()->currentWave);
        if (k.bomb) {
            EXPECT_EQ(level()->state, State::WAVE_BOMBED);
            EXPECT_TRUE(Enemies().empty());
            EXPECT_TRUE(Until(State::WAVE_EXISTING, 2.5f));
        } else {
            EXPECT_EQ(level()->state, State::PLAYER_DIE_WAVE_CLEARING);
            for (standin::Enemy* e : Enemies()) EXPECT_TRUE(e->running);
            ExpectNextLifeThenWaves();
        }
        EXPECT_FALSE(Logged("State out of control"));
        QuitToMenu();
    }
}
