/*
 * Checks the delayed form of PoolDestroy, which takes a delay and a timer slot owned by the
 * caller. The fixture hands out one probe object and keeps one slot for it, so a test can tell a
 * restarted timer from a new one by comparing pointers. Time is stepped with Frames, and a
 * finished return shows as the object turning inactive. The last test covers the pool's debug
 * lines, caught by replacing the static poster.
 */
#include <string>
#include <vector>

#include "PoolTestKit.h"
#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"

using namespace pooltest;

namespace {
class PoolDelayTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        prefab = ProbeTemplate("PoolT_Delay");
        g = PoolManager::PoolInstantiate(prefab, {1, 1, 0}, nullptr);
    }
    // Frames until the object is parked (inactive), at most `limit`.
    int FramesUntilParked(int limit) {
        // Counting starts at 1, so the result is the number of frames run since the call; -1 fails
        // the lower bounds the callers check.
        for (int f = 1; f <= limit; ++f) {
            Frames(1);
            if (!g->activeSelf()) return f;
        }
        return -1;
    }
    Prefab prefab;
    GameObject* g = nullptr;
    Ref<Countdown> slot;
};
}  // namespace

TEST_F(PoolDelayTest, ReturnsAfterTheDelayAndKeepsItsTimer) {
    PoolManager::PoolDestroy(g, 1.5f, slot);
    ASSERT_TRUE(slot);
    int f = FramesUntilParked(200);
    EXPECT_GE(f, 89);  // 1.5 s at 60 frames a second
    EXPECT_LE(f, 91);
    EXPECT_EQ(Parked(prefab), 1);
    Frames(1);
    EXPECT_TRUE(slot);  // kept for the next life, not removed on completion
}

TEST_F(PoolDelayTest, CallingAgainRestartsWithTheTimersOwnDuration) {
    PoolManager::PoolDestroy(g, 1.5f, slot);
    Frames(60);  // 1 s of the 1.5 s gone
    Countdown* first = slot.get();
    PoolManager::PoolDestroy(g, 2.f, slot);  // restarts from 1.5 s, not 2 s
    EXPECT_EQ(slot.get(), first);
    // A restart at 1.5 s gives 90 frames from here. Taking the new 2 s would give about 120, and
    // not restarting about 30.
    int f = FramesUntilParked(200);
    EXPECT_GE(f, 89);
    EXPECT_LE(f, 91);
}

TEST_F(PoolDelayTest, OneTimerServesEveryLife) {
    PoolManager::PoolDestroy(g, 0.5f, slot);
    ASSERT_GT(FramesUntilParked(60), 0);
    Countdown* timer = slot.get();
    ASSERT_EQ(PoolManager::PoolInstantiate(prefab, {}, nullptr), g);
    // Handed out again: the kept timer is restarted, not joined by a second one.
    PoolManager::PoolDestroy(g, 3.f, slot);
    EXPECT_EQ(slot.get(), timer);
    EXPECT_EQ(g->GetComponents<Countdown>().size(), 1u);
    // The timer was made with 0.5 s, so it fires after about 30 frames, not the 180 that 3 s would
    // take.
    int f = FramesUntilParked(200);
    EXPECT_GE(f, 29);
    EXPECT_LE(f, 31);
    EXPECT_EQ(Parked(prefab), 1);
}

TEST_F(PoolDelayTest, DelayedReturnOfNoneIsLogged) {
    Ref<Countdown> empty;
    PoolManager::PoolDestroy(nullptr, 1.f, empty);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(Logged("Can't find object to pool destroy"));
}

TEST_F(PoolDelayTest, DebugLinesShowEachPoolInDarkRedWhenSwitchedOn) {
    struct Line {
        std::string id, text;
        Color colour;
        DebugPositionId column;
    };
    std::vector<Line> lines;
    Countdown::DebugLinePoster saved = Countdown::debugLinePoster;
    Countdown::debugLinePoster = [&](const std::string& id, const std::string& text, Color c,
                                     DebugPositionId col) {
        lines.push_back({id, text, c, col});
    };
    auto* game = scene->CreateGameObject("Game")->AddComponent<BaseGameController>();
    PoolManager::PoolDestroy(g);
    pool->showDebug = true;
    Frames(1);
    EXPECT_TRUE(lines.empty());  // the game's debug text is off
    game->showDebugText = true;
    Frames(1);
    // Both switches are on now. The 1 in the text matches the one parked object, since clones made
    // on demand leave the created count at 0.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "PoolT_Delay: 1");
    EXPECT_EQ(lines[0].column, DebugPositionId::LeftMid);
    EXPECT_EQ(lines[0].colour, Color(0.5f, 0, 0, 1));
    Countdown::debugLinePoster = saved;
}
