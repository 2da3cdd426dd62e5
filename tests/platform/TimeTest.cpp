#include <cmath>
#include <vector>

#include "SceneFixture.h"
#include "platform/GameObject.h"

namespace {
struct StepCounter : Component {
    int steps = 0, frames = 0;
    float fixedDt = 0;
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime is expected to be the step's length, not the frame's, so
        // it is recorded here.
        fixedDt = Time::deltaTime();
    }
    void Update() override { ++frames; }
};
}  // namespace

class TimeSteps : public SceneTest {};

TEST_F(TimeSteps, PhysicsStepsFollowAccumulatedScaledTime) {
    auto* c = scene->CreateGameObject("c")->AddComponent<StepCounter>();
    Frames(60);  // one second at 1/60 s: 60 simulation steps, each with one physics step of 1/60 s
    EXPECT_EQ(c->steps, 60);
    EXPECT_FLOAT_EQ(c->fixedDt, 1.f / 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4);

    Time::SetTimeScale(0.5f);
    Frames(60);
    EXPECT_EQ(c->steps, 90);  // half the scaled time: a physics step every other simulation step

    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(c->steps, 90);  // no physics steps while paused
    EXPECT_EQ(c->frames, 180);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.f / 60, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.0f, 1e-3);
}

TEST_F(TimeSteps, EveryFrameRateTakesTheSameStepsAndDrawsBetweenThem) {
    struct Case {
        int hz;
        int framesWithoutStep;  // in one second
    };
    for (Case k : std::vector<Case>{{30, 0}, {60, 0}, {90, 30}, {120, 60}, {144, 84}, {240, 180}}) {
        SCOPED_TRACE(k.hz);
        Time::Reset();
        Scene s;
        auto* c = s.CreateGameObject("c")->AddComponent<StepCounter>();
        int idle = 0;
        float lastInterpolation = 0;
        bool even = true;
        for (int f = 0; f < k.hz; ++f) {
            uint64_t before = Time::stepCount();
            s.Frame(1.f / float(k.hz));
            idle += Time::stepCount() == before;
            // Steps run ahead of real time by less than one step; drawing stands at real time.
            double ahead = double(Time::stepCount()) / 60.0 - double(f + 1) / k.hz;
            EXPECT_GE(ahead, -1e-6);
            EXPECT_LT(ahead, 1.0 / 60 + 1e-6);
            even = even && std::fabs(Time::interpolation() - float(1 - ahead * 60)) < 1e-3f;
            lastInterpolation = Time::interpolation();
        }
        EXPECT_TRUE(even);
        EXPECT_EQ(Time::stepCount(), 60u);
        EXPECT_EQ(c->frames, 60);
        EXPECT_EQ(idle, k.framesWithoutStep);
        EXPECT_NEAR(lastInterpolation, 1.f, 1e-3);  // a whole second: real time sits on a step
    }
}

TEST_F(TimeSteps, AnOverlongFrameTakesAtMostFiveStepsAndTheGameSlows) {
    auto* c = scene->CreateGameObject("c")->AddComponent<StepCounter>();
    scene->Frame(0.001f);  // Start's frame (one step: the clock runs ahead of real time)
    scene->Frame(5.0f);    // a hitch: counts as 1/3 s, of which only five steps are taken
    EXPECT_EQ(c->frames, 1 + Time::maxStepsPerFrame);
    EXPECT_EQ(Time::stepCount(), uint64_t(1 + Time::maxStepsPerFrame));
    EXPECT_NEAR(Time::frameSeconds(), Time::maximumDeltaTime, 1e-6);
    EXPECT_FLOAT_EQ(Time::interpolation(), 1.f);
    EXPECT_EQ(Time::frameCount(), 2u);
    // The time let go is not caught up later: the next frame of 1/60 s takes one step.
    scene->Frame(1.f / 60);
    EXPECT_EQ(c->frames, 2 + Time::maxStepsPerFrame);
}
