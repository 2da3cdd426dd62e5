/*
 * Checks when guns fire, by running simulated time and comparing the recorded shots with the
 * expected times. The timing tests arm a gun, set its spawner before the first Run, then read the
 * shots and sometimes the spawner's own countdown and flags. Time moves in steps of kFrame, so
 * expected times carry a tolerance of a frame or two. Tests that try several settings call SetUp
 * again for each, to count the shots of each pass on their own.
 */
#include <algorithm>
#include <vector>

#include "GunChainTestKit.h"
#include "platform/Random.h"

using namespace guntest;

namespace {

class Spawner : public GunTest {
protected:
    // A single-shot gun, switched on, firing bursts of `quantity` volleys `shift` seconds apart.
    Gun<> Armed(float rate, int quantity = 1, float shift = 0) {
        Gun<> gun = MakeGun();
        gun.spawner->spawningRate = rate;
        gun.spawner->isActivating = true;
        gun.sequence->many = quantity > 1;
        gun.sequence->quantity = quantity;
        gun.sequence->shiftTime = shift;
        return gun;
    }
};

// One row of the first-wait table: the gun's settings, then the expected times in seconds. The
// period is rate + (quantity - 1) * shift, so rate 1 with 3 volleys 0.2 apart gives 1.4.
struct PeriodCase {
    const char* name;
    float rate;
    int quantity;
    float shift;
    // At most one of these is set in a row; with both off the first wait is minInitial.
    bool sameAsRate, halfAsRate;
    float minInitial;
    float firstBurst, period;
};

// A gun of a mission that presses harder: its waits (period and a fixed first wait) shrink by periodScale,
// the burst's own length does not.
TEST_F(Spawner, PeriodScaleShortensTheWaitsButNotTheBurst) {
    struct Case {
        const char* name;
        bool sameAsRate;
        // Half the rate of 1 plus the unscaled burst of 2 * 0.2 gives 0.9; the fixed wait of 0.6
        // is halved to 0.3.
        float firstBurst;
    } cases[] = {{"full period first", true, 0.5f + 0.4f}, {"fixed first wait", false, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Gun<> gun = Armed(1.f, 3, 0.2f);
        gun.spawner->initialSameAsRate = c.sameAsRate;
        gun.spawner->minInitialCountdownTime = 0.6f;
        gun.spawner->periodScale = 0.5f;
        Run(4.f);
        std::vector<float> t = ShotTimes();
        ASSERT_GE(t.size(), 6u);
        EXPECT_NEAR(t[0], c.firstBurst, 2 * kFrame);
        EXPECT_NEAR(t[1] - t[0], 0.2f, kFrame + 1e-4f);
        // Shot 3 opens the second burst, so this is one whole period, 0.9, whichever first wait
        // was used.
        EXPECT_NEAR(t[3] - t[0], 0.5f + 0.4f, kFrame + 1e-4f);
    }
}

TEST_F(Spawner, FirstWaitModesAndPeriodsIncludeTheBurstLength) {
    const PeriodCase cases[] = {
        {"full period first", 1.f, 3, 0.2f, true, false, 0, 1.4f, 1.4f},
        {"half period first", 1.f, 3, 0.2f, false, true, 0, 0.7f, 1.4f},
        {"fixed first wait", 0.5f, 1, 0, false, false, 0.25f, 0.25f, 0.5f},
        {"no first wait", 0.5f, 1, 0, false, false, 0, 0, 0.5f},
        {"single volley ignores shift", 0.5f, 1, 0.3f, true, false, 0, 0.5f, 0.5f},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Gun<> gun = Armed(c.rate, c.quantity, c.shift);
        gun.spawner->initialSameAsRate = c.sameAsRate;
        gun.spawner->initialHalfAsRate = c.halfAsRate;
        gun.spawner->minInitialCountdownTime = c.minInitial;
        Run(5.f);
        std::vector<float> t = ShotTimes();
        // With the longest period, 1.4, bursts start at about 1.4, 2.8 and 4.2, and the third ends
        // at 4.6, inside the 5 seconds run.
        ASSERT_GE(int(t.size()), 3 * c.quantity);
        EXPECT_GE(t[0], c.firstBurst - 1e-4f);
        EXPECT_LE(t[0], c.firstBurst + 2 * kFrame);
        for (size_t burst = 1; burst * c.quantity < t.size(); ++burst) {
            // Steps from the first volley of one burst to the first of the next, shots 0, 3, 6 for
            // bursts of three, which leaves out the gaps inside a burst.
            size_t first = burst * c.quantity;
            EXPECT_NEAR(t[first] - t[first - c.quantity], c.period, kFrame + 1e-4f) << "burst " << burst;
        }
        // Volleys of a burst are shiftTime apart.
        for (size_t i = 1; i < size_t(c.quantity); ++i) EXPECT_NEAR(t[i] - t[i - 1], c.shift, kFrame + 1e-4f);
        TearDown();
    }
}

TEST_F(Spawner, JitterSpreadsPeriodsWithinItsRange) {
    Random::InitState(7);
    Gun<> gun = Armed(1.f);
    gun.spawner->randomInterval = 0.3f;
    Run(30.f);
    std::vector<float> t = ShotTimes();
    // Even if each period were the longest, 1.3, the 30 seconds would hold about 23 shots.
    ASSERT_GE(t.size(), 20u);
    float shortest = 10, longest = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        float d = t[i] - t[i - 1];
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    EXPECT_GE(shortest, 0.7f - 1e-4f);
    EXPECT_LE(longest, 1.3f + kFrame + 1e-4f);
    EXPECT_GT(longest - shortest, 0.2f);  // the jitter is really drawn per period
}

TEST_F(Spawner, RandomFirstWaitFallsInItsRangeAndIsForcedOffByAFullPeriod) {
    std::vector<float> firsts;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SetUp();
        Random::InitState(seed);
        // The period of 5 is far longer than the run of 1.2, so the single shot found is the first
        // one, and its time is the random wait.
        Gun<> gun = Armed(5.f);
        gun.spawner->initialSameAsRate = false;
        gun.spawner->randomInitial = true;
        gun.spawner->minInitialCountdownTime = 0.5f;
        gun.spawner->maxInitialCountdownTime = 1.f;
        Run(1.2f);
        ASSERT_EQ(Shots().size(), 1u) << "seed " << seed;
        firsts.push_back(Shots()[0].time);
        TearDown();
    }
    for (float f : firsts) {
        EXPECT_GE(f, 0.5f - 1e-4f);
        EXPECT_LE(f, 1.f + kFrame + 1e-4f);
    }
    EXPECT_GT(
        *std::max_element(firsts.begin(), firsts.end()) - *std::min_element(firsts.begin(), firsts.end()),
        0.1f);

    SetUp();
    Gun<> gun = Armed(1.f);
    gun.spawner->randomInitial = true;  // initialSameAsRate stays on
    gun.spawner->minInitialCountdownTime = 0.1f;
    gun.spawner->maxInitialCountdownTime = 0.2f;
    Run(0.9f);
    // A wait drawn from 0.1 to 0.2 would have fired by now. None has, so the full period of 1 is
    // in force, and the spawner has cleared randomInitial itself.
    EXPECT_TRUE(Shots().empty());
    EXPECT_FALSE(gun.spawner->randomInitial);
    Run(0.2f);
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(Spawner, OneShotModeFiresOneBurstPerActivation) {
    Gun<> gun = Armed(0.5f, 3, 0.1f);
    gun.spawner->autoDeactivate = true;
    Run(5.f);
    EXPECT_EQ(Shots().size(), 3u);
    EXPECT_FALSE(gun.spawner->isActivating);

    gun.spawner->ActivateRestart();
    Run(5.f);
    ASSERT_EQ(Shots().size(), 6u);
    EXPECT_FALSE(gun.spawner->isActivating);
}

TEST_F(Spawner, OneShotWhoseConditionFailsSwitchesOffWithoutFiring) {
    Gun<> gun = Armed(0.5f);
    gun.spawner->autoDeactivate = true;
    auto* condition = gun.object->AddComponent<Switch>();
    condition->answer = false;
    gun.spawner->extraSpawnCondition = condition;
    Run(0.6f);
    // The wait of 0.5 ended with the condition false, which uses up the activation: a condition
    // that turns true later fires nothing.
    EXPECT_FALSE(gun.spawner->isActivating);
    condition->answer = true;
    Run(2.f);
    EXPECT_TRUE(Shots().empty());
}

TEST_F(Spawner, FailingConditionHoldsTheShotUntilItHolds) {
    Gun<> gun = Armed(0.5f);
    auto* condition = gun.object->AddComponent<Switch>();
    condition->answer = false;
    gun.spawner->extraSpawnCondition = condition;
    Run(2.f);
    EXPECT_TRUE(Shots().empty());
    EXPECT_TRUE(gun.spawner->isActivating);
    // The spent countdown stays at or below zero while the condition fails, which is why the shot
    // comes one frame after it turns true and not after a new period.
    EXPECT_LE(gun.spawner->countdown, 0.f);
    condition->answer = true;
    float released = Time::time();
    Frames(1);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_NEAR(Shots()[0].time, released + kFrame, 1e-4f);
}

TEST_F(Spawner, DeactivateKeepsTheCountdownAndActivateRestartResetsIt) {
    Gun<> gun = Armed(1.f);
    Run(0.5f);
    gun.spawner->Deactivate();
    Run(3.f);
    EXPECT_TRUE(Shots().empty());
    gun.spawner->Activate();
    float resumed = Time::time();
    Run(1.f);
    ASSERT_EQ(Shots().size(), 1u);
    // Half of the period had run before the pause, and the 3 seconds switched off do not count, so
    // 0.5 is left.
    EXPECT_NEAR(Shots()[0].time - resumed, 0.5f, kFrame + 1e-4f);

    Run(0.5f);  // half-way through the next period
    gun.spawner->Deactivate();
    gun.spawner->ActivateRestart();
    float restarted = Time::time();
    Run(1.5f);
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_NEAR(Shots()[1].time - restarted, 1.f, kFrame + 1e-4f);
}

TEST_F(Spawner, SwitchingOffPausesABurstWithoutResettingIt) {
    Gun<> gun = Armed(10.f, 3, 0.5f);
    gun.spawner->initialSameAsRate = false;  // first burst at once
    Run(0.1f);
    ASSERT_EQ(Shots().size(), 1u);
    gun.spawner->Deactivate();
    Run(2.f);
    EXPECT_EQ(Shots().size(), 1u);
    // The burst stays open while the gun is off: one volley is out and two are owed.
    EXPECT_TRUE(gun.sequence->firing());
    gun.spawner->Activate();
    float resumed = Time::time();
    Run(1.f);
    ASSERT_EQ(Shots().size(), 3u);
    // 0.5 s between volleys, of which 0.1 s had passed before the pause.
    EXPECT_NEAR(Shots()[1].time - resumed, 0.4f, kFrame + 1e-4f);
    EXPECT_NEAR(Shots()[2].time - Shots()[1].time, 0.5f, kFrame + 1e-4f);
    EXPECT_FALSE(gun.sequence->firing());
}

TEST_F(Spawner, SpawnFiresABurstAtOnceWhateverTheCountdown) {
    Gun<> gun = Armed(10.f);
    Frames(1);
    gun.spawner->Spawn();
    Frames(1);
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_GT(gun.spawner->countdown, 9.f);  // the period is left alone
}

TEST_F(Spawner, ListsSwitchTogetherAndSkipEmptyEntries) {
    Gun<> a = Armed(1.f), b = Armed(1.f);
    a.spawner->isActivating = b.spawner->isActivating = false;
    // The null stands between the guns, so the check on b shows that an empty entry does not end
    // the pass.
    std::vector<Ref<SpawnerController>> guns{a.spawner, nullptr, b.spawner};
    SpawnerControllers::Activate(guns);
    EXPECT_TRUE(a.spawner->isActivating);
    EXPECT_TRUE(b.spawner->isActivating);
    SpawnerControllers::Deactivate(guns);
    EXPECT_FALSE(a.spawner->isActivating);
    EXPECT_FALSE(b.spawner->isActivating);
}

}  // namespace
