/*
 * Checks a component that shakes a target around a rest position. Setup gives the rate, the rest
 * position and the target, and must come before activation, which starts a radius that fades to
 * zero. Each axis has its own countdown for its movements, separate from the one that fades the
 * radius. The tests cover refused setup, the limits of the shake, a restart and removal midway.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneFixture.h"
#include "toolkit/Countdown.h"
#include "toolkit/Wiggler.h"

class WigglerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A fixed seed makes the random movements the same in every run.
        Random::InitState(5);
        cam = scene->CreateGameObject("camera");
        cam->transform->localPosition = {0, 0, -10};
        wiggler = cam->AddComponent<Wiggler>();
    }
    void Frames60(int n) { Frames(n); }
    GameObject* cam = nullptr;
    Wiggler* wiggler = nullptr;
};

TEST_F(WigglerTest, GuardsAgainstMissingSetupAndZeroRate) {
    wiggler->Activate(1, 1);
    EXPECT_TRUE(Logged("Wiggler: Activate before SetAttribute"));
    // The same message is expected again below, and the first one would satisfy that check if it
    // stayed in the log.
    logs.clear();
    wiggler->SetAttribute(0, 0.5f, cam->transform->position(), cam->transform);
    EXPECT_TRUE(Logged("Wiggler: timesPerSecond must be above 0"));
    // A refused setup leaves the component as if none had been made.
    wiggler->Activate(1, 1);
    EXPECT_TRUE(Logged("Wiggler: Activate before SetAttribute"));
    Frames(30);
    EXPECT_EQ(cam->transform->position(), (Vector3{0, 0, -10}));
    EXPECT_TRUE(cam->GetComponents<Countdown>().empty());
}

TEST_F(WigglerTest, ShakesWithinTheRadiusThenSettlesAtRest) {
    const Vector3 rest = cam->transform->position();
    wiggler->SetAttribute(10, 0, rest, cam->transform)->SetRandomY(0, 1);
    wiggler->Activate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(wiggler->currentRadius(), 0.5f);  // the first value applies at once
    float lowest = 0, highest = 0, widest = 0;
    // 120 frames are 2 s, well past the 0.5 s fade and a last movement of at most 0.1 s, so the
    // checks after the loop see the shake at rest.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        Vector3 p = cam->transform->position();
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
        widest = std::max(widest, std::fabs(p.x));
        Countdown* x = wiggler->xTimer();
        ASSERT_NE(x, nullptr);
        // At 10 movements per second each movement lasts 0.03 to 0.1 s.
        EXPECT_GE(x->initialCountdown, 0.03f - 1e-6f);
        EXPECT_LE(x->initialCountdown, 0.1f + 1e-6f);
    }
    EXPECT_GT(highest, 0.02f);  // it did shake
    EXPECT_GE(lowest, -1e-4f);  // vertical factor 0..1: never below the rest position
    EXPECT_LE(widest, 0.5f + 1e-4f);
    EXPECT_EQ(wiggler->currentRadius(), 0);
    // Each axis made its last movement back to rest and stopped.
    EXPECT_FALSE(wiggler->xTimer()->isActivate);
    EXPECT_FALSE(wiggler->yTimer()->isActivate);
    EXPECT_EQ(wiggler->xTimer()->completeExecutor, nullptr);
    EXPECT_NEAR(cam->transform->position().x, rest.x, 1e-4);
    EXPECT_NEAR(cam->transform->position().y, rest.y, 1e-4);
    EXPECT_EQ(cam->transform->position().z, -10);
}

TEST_F(WigglerTest, ActivateDuringAShakeRestartsTheFade) {
    wiggler->SetAttribute(10, 0, cam->transform->position(), cam->transform);
    wiggler->Activate(1, 1);
    Frames(30);
    // The fade is linear: 30 frames are half of its one second, so half the radius is left.
    EXPECT_NEAR(wiggler->currentRadius(), 0.5f, 0.02f);
    wiggler->Activate(2, 1);
    EXPECT_FLOAT_EQ(wiggler->currentRadius(), 2);
    Frames(1);
    EXPECT_NEAR(wiggler->currentRadius(), 2 * (1 - 1.f / 60), 1e-3);
    // Only one fade runs: the first one was removed.
    int floats = 0;
    // The axis countdowns sit on the same object and are left out by pointer; what remains with a
    // smooth is a fade.
    for (Countdown* c : cam->GetComponents<Countdown>())
        if (c->smooth && c != wiggler->xTimer() && c != wiggler->yTimer()) ++floats;
    EXPECT_EQ(floats, 1);
}

TEST_F(WigglerTest, DestroyedWigglerStopsItsMovements) {
    GameObject* target = scene->CreateGameObject("target");
    // The target is not the wiggler's own object, so its countdowns do not go merely because the
    // wiggler's object loses a component.
    wiggler->SetAttribute(10, 0, {}, target->transform);
    wiggler->Activate(1, 5);
    Frames(5);
    scene->Destroy(wiggler);
    Frames(4);  // the movements tick in physics steps: give them one after the wiggler is gone
    EXPECT_TRUE(target->GetComponents<Countdown>().empty());
    // Nothing is compared after these frames: they give a leftover callback the chance to run.
    Frames(10);
}
