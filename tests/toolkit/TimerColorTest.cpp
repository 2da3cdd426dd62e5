/*
 * Checks a stopwatch component, a set of colour helpers and points on a circle. The stopwatch is
 * tested in two ways: inside a scene, where whole frames drive it, and in a bare loop that ticks
 * the static clock and calls Update by hand for hours of game time. The colour and circle tests
 * need no scene.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/Time.h"
#include "toolkit/Circles.h"
#include "toolkit/Colors.h"
#include "toolkit/Timer.h"

class TimerTest : public SceneTest {};

TEST_F(TimerTest, RunsOnlyWhenStartedAndHonoursTheTimeScale) {
    Time::SetFixedDeltaTime(0.25f);  // one simulation step per frame
    GameObject* g = scene->CreateGameObject("clock");
    Timer* t = Timers::NewTimer(g);
    ASSERT_NE(t, nullptr);
    scene->Frame(0.25f);
    EXPECT_EQ(t->time, 0);
    t->SetActive(true);
    scene->Frame(0.25f);
    scene->Frame(0.25f);
    EXPECT_FLOAT_EQ(t->time, 0.5f);
    Time::SetTimeScale(0);
    scene->Frame(0.25f);
    EXPECT_FLOAT_EQ(t->time, 0.5f);
    t->SetOverrideTimeScale(true);
    // Paused, an overriding timer counts each step's real time.
    for (int i = 0; i < 60; ++i) scene->Frame(0.25f);
    EXPECT_NEAR(t->time, 15.5f, 1e-4);
    // Part seconds are cut, not rounded: 75.9 s is 1 minute and 15.9 s, shown as 1:15.
    t->time = 75.9f;
    EXPECT_EQ(t->ToTime(), "1:15");
    EXPECT_EQ(Timers::NewTimer(nullptr), nullptr);
    EXPECT_TRUE(Logged("NewTimer: no object"));
}

// Hours of play as the survival stopwatch sees them: the engine's frame clock ticks and the stopwatch
// adds each frame, without the rest of a scene. The sum stays the sum of the frames it was given.
TEST_F(TimerTest, HoursOfStepsAddUpWithoutDriftAtAnyFrameRate) {
    GameObject* g = scene->CreateGameObject("clock");
    Timer* t = Timers::NewTimer(g);
    ASSERT_NE(t, nullptr);
    t->SetActive(true);
    for (float rate : {60.f, 144.f, 30.f}) {
        SCOPED_TRACE(rate);
        t->time = 0;
        // The step count is read as a difference because nothing here sets it back between the
        // three rates.
        const uint64_t stepsAtStart = Time::stepCount();
        const float frame = 1.f / rate;
        long long frames = 0;
        for (int hours : {1, 6}) {
            // The frame count carries on from the first span to the second, so the later check
            // covers 6 hours in all: at 60 frames a second the loop stops at 216000 frames, then
            // at 1296000.
            for (long long end = (long long)(hours * 3600 * rate); frames < end; ++frames) {
                Time::BeginFrame(frame);
                while (Time::BeginStep()) t->Update();
            }
            double exact = double(Time::stepCount() - stepsAtStart) * double(Time::fixedDeltaTime());
            EXPECT_NEAR(t->time, exact, 1e-4) << hours << " h";
            EXPECT_NEAR(t->time, hours * 3600.0, 0.05) << hours << " h";
        }
        EXPECT_EQ(t->ToTime(), "360:00");
    }
}

TEST(ColorPalette, HelpersAndHex) {
    Color halfRed{1, 0, 0, 0.5f};
    // The first colour gives the alpha, the second the red, green and blue.
    EXPECT_EQ(Colors::NewColor(halfRed, Colors::blue), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(Colors::Hex(Colors::alpha_zero), "FFFFFF00");
    EXPECT_EQ(Colors::Hex(Colors::yellow), "FFEB04FF");
    EXPECT_EQ(Colors::Hex(Colors::dark_red), "800000FF");
    EXPECT_EQ(Colors::Hex(Color{2, -1, 0.5f, 1}), "FF0080FF");  // clamped
    EXPECT_EQ(Colors::AlphaHalf(Colors::green), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(Colors::Alpha(Colors::white, 0.25f).a, 0.25f);
    EXPECT_EQ(Colors::AlphaMax(Colors::clear), (Color{0, 0, 0, 1}));
    EXPECT_EQ(Colors::AlphaZero(Colors::red), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Colors::ice, Colors::dark_cloud_blue);
    EXPECT_EQ(Colors::pink, Colors::magenta);
}

TEST(Circle, PointsAroundACentre) {
    // Angles are in degrees from the x axis: 1 + 3 cos(-90) = 1 and 2 + 3 sin(-90) = -1.
    Vector2 p = Circles::CalculatePosition({1, 2}, -90, 3);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);
    EXPECT_NEAR(Circles::x(60, 2), 1, 1e-5);
    EXPECT_NEAR(Circles::y(30, 2), 1, 1e-5);
}
