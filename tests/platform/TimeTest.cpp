#include "SceneFixture.h"
#include "platform/GameObject.h"

namespace {
struct StepCounter : Component {
    int steps = 0, frames = 0;
    float fixedDt = 0;
    void FixedUpdate() override {
        ++steps;
        fixedDt = Time::deltaTime();
    }
    void Update() override { ++frames; }
};
}  // namespace

class TimeSteps : public SceneTest {};

TEST_F(TimeSteps, FixedStepsFollowAccumulatedScaledTime) {
    auto* c = scene->CreateGameObject("c")->AddComponent<StepCounter>();
    Frames(60);  // one second at 1/60 s: 50 steps of 0.02 s
    EXPECT_EQ(c->steps, 50);
    EXPECT_FLOAT_EQ(c->fixedDt, 0.02f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4);

    Time::SetTimeScale(0.5f);
    Frames(60);
    EXPECT_EQ(c->steps, 75);

    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(c->steps, 75);  // no steps while paused
    EXPECT_EQ(c->frames, 180);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.f / 60, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.0f, 1e-3);
}

TEST_F(TimeSteps, AnOverlongFrameIsCapped) {
    auto* c = scene->CreateGameObject("c")->AddComponent<StepCounter>();
    scene->Frame(0.001f);  // Start's frame
    scene->Frame(5.0f);    // a hitch: counts as 1/3 s
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime, 1e-6);
    EXPECT_EQ(c->steps, 16);
    EXPECT_EQ(Time::frameCount(), 2u);
}
