#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"
#include "toolkit/TransformSmooths.h"
#include "toolkit/ValueSmooths.h"
#include "toolkit/VelocitySmooth.h"

namespace {
struct Owner : Component {};

// Moves its object by a fixed step each physics step: motion that is not the smooth's.
struct Drift : Component {
    Vector3 step;
    void FixedUpdate() override { transform->localPosition += step; }
};
}  // namespace

constexpr float kStep = 0.03125f;

class SmoothTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Four simulation steps of 1/32 s per frame of 1/8 s keep every sum of times exact in binary.
        Time::SetFixedDeltaTime(kStep);
        scene->physics().SetGravity({0, 0});
        host = scene->CreateGameObject("host");
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) scene->Frame(0.125f);
    }
    GameObject* host = nullptr;
};

TEST_F(SmoothTest, TranslateAddsOnlyItsOwnDisplacement) {
    host->AddComponent<Drift>()->step = {0, 0.01f, 0};
    auto* c = Countdowns::Translate(host->transform, {2, 1, 0}, 0.5f);
    c->SetDestroyOnComplete(false);
    Step(5);  // 0.625 s: 20 physics steps, the translation is done after 16
    Vector3 p = host->transform->position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 1 + 20 * 0.01f, 1e-4);
    // A restart moves the whole translation again from wherever the object now is.
    host->GetComponent<Drift>()->step = {};
    c->RestartCountdown();
    Step(5);
    EXPECT_NEAR(host->transform->position().x, 4, 1e-4);
    EXPECT_NEAR(host->transform->position().y, 2 + 20 * 0.01f, 1e-4);
}

TEST_F(SmoothTest, TranslateAxesFollowTheObjectsOwnAxes) {
    host->transform->localEulerAngles.z = 90;
    Countdowns::TranslateX(host->transform, 1, 4, 0.25f);  // distance 3 along local x = world up
    Step(3);
    EXPECT_NEAR(host->transform->position().x, 0, 1e-4);
    EXPECT_NEAR(host->transform->position().y, 3, 1e-4);
    TranslateYCountdown* y = Countdowns::TranslateY(host->transform, 2, 0.25f);
    y->SetDestroyOnComplete(false);
    Step(3);
    EXPECT_NEAR(host->transform->position().x, -2, 1e-4);
    // A kept countdown re-aimed and restarted makes the new move.
    y->ResetTranslate(-2)->RestartCountdown();
    Step(3);
    EXPECT_NEAR(host->transform->position().x, 0, 1e-4);
    EXPECT_NEAR(host->transform->position().y, 3, 1e-4);
}

TEST_F(SmoothTest, MoveScaleAndRotateReachTheirEnds) {
    host->transform->localPosition = {1, 1, 5};
    Countdowns::Move(host->transform, {3, -1, 7}, 0.25f);
    Countdowns::Scale(host->transform, 2.f, 0.25f);
    Step(3);
    EXPECT_EQ(host->transform->position(), (Vector3{3, -1, 0}));  // play is in the z = 0 plane
    EXPECT_EQ(host->transform->localScale, (Vector3{2, 2, 2}));

    // 350 degrees to 10 goes through 360, not back through 180.
    host->transform->localEulerAngles.z = 350;
    std::vector<float> angles;
    auto* rotate = Countdowns::Rotate180(host->transform, 10, 0.25f);
    auto* smooth = dynamic_cast<RotateSmooth*>(rotate->smooth.get());
    ASSERT_NE(smooth, nullptr);
    EXPECT_FLOAT_EQ(smooth->startAngle, -10);
    host->transform->localEulerAngles.z = 10;
    auto* back = Countdowns::Rotate180(host->transform, 350, 0.25f);
    EXPECT_FLOAT_EQ(dynamic_cast<RotateSmooth*>(back->smooth.get())->startAngle, 370);
    Countdowns::KillAll(host->AddComponent<Owner>());
    Step();

    // Run to their ends: across 0 both ways, and a turn of less than half a circle without wrapping.
    struct Turn {
        float from, to, start;
    } turns[] = {{350, 10, -10}, {10, 350, 370}, {30, 100, 30}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.from);
        host->transform->localEulerAngles.z = t.from;
        auto* c = Countdowns::Rotate180(host->transform, t.to, 0.25f);
        EXPECT_FLOAT_EQ(dynamic_cast<RotateSmooth*>(c->smooth.get())->startAngle, t.start);
        Step();  // halfway: on the short way round, never near the opposite side
        const float mid = std::fmod(host->transform->rotationZ() - t.from + 720.f, 360.f);
        EXPECT_TRUE(mid < 90 || mid > 270) << host->transform->rotationZ();
        Step(2);
        EXPECT_NEAR(std::fmod(host->transform->rotationZ() - t.to + 720.f, 360.f), 0, 1e-3);
    }
}

TEST_F(SmoothTest, FollowingKindsTrackLiveTargetsAndSurviveTheirDestruction) {
    GameObject* target = scene->CreateGameObject("target");
    target->transform->localPosition = {4, 0, 0};
    host->transform->localPosition = {0, 0, 0};
    Countdowns::FollowTransform(host->transform, target->transform, 0.5f)->SetEasing(Easing::_0_Linear);
    Step(2);  // halfway in time
    target->transform->localPosition = {4, 4, 0};
    scene->Destroy(target);
    Step(3);
    // After the target is gone the move ends where it was last seen.
    EXPECT_NEAR(host->transform->position().x, 4, 1e-4);
    EXPECT_NEAR(host->transform->position().y, 4, 1e-4);

    GameObject* center = scene->CreateGameObject("center");
    center->transform->localPosition = {10, 0, 0};
    host->transform->localPosition = {10, 2, 0};
    Countdowns::MoveAroundTransform(host->transform, center->transform, {0, -3, 0}, 0.25f);
    center->transform->localPosition = {0, 0, 0};
    Step(3);
    EXPECT_NEAR(host->transform->position().x, 0, 1e-4);
    EXPECT_NEAR(host->transform->position().y, -3, 1e-4);
}

TEST_F(SmoothTest, IntSmoothRoundingCallbacks) {
    struct Case {
        IntSmooth::VoidRound round;
        float l;
        int expected;
    };
    for (Case c : std::vector<Case>{{&Helpers::Roundup, 0.001f, 1},
                                    {&Helpers::Rounddown, 0.999f, 9},
                                    {&Helpers::Round, 0.25f, 2},  // 2.5 goes to the even 2
                                    {&Helpers::Round, 0.35f, 4},
                                    {nullptr, 0.45f, 4}}) {
        int got = -1;
        IntSmooth s;
        s.SetAttributes([&](int v) { got = v; }, 0, 10, c.round);
        s.DOExecute(c.l);
        EXPECT_EQ(got, c.expected) << c.l;
    }
    // Upward rounding reports 1 as soon as any time has passed.
    std::vector<int> seen;
    auto* owner = host->AddComponent<Owner>();
    Countdowns::IntRUp(
        owner, [&](int v) { seen.push_back(v); }, 0, 10, 100)
        ->SetEasing(Easing::_0_Linear);
    Step();
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1}));  // one call per simulation step
}

TEST_F(SmoothTest, VelocityCoversTheDisplacementAndGivesBackTheDrag) {
    auto* body = host->AddComponent<Rigidbody2D>();
    body->SetDrag(2);
    host->transform->localPosition = {1, 2, 0};
    Step();  // the body takes its place
    Countdowns::DestinationVelocity(body, {3, 0, 0}, 0.5f);
    Step();
    EXPECT_EQ(body->drag(), 0);
    Step(4);  // past the end: the body has covered exactly the way to the destination
    EXPECT_NEAR(body->position().x, 3, 2e-3);
    EXPECT_NEAR(body->position().y, 0, 2e-3);
    EXPECT_EQ(body->drag(), 2);

    struct Case {
        const char* how;
    };
    for (Case k : std::vector<Case>{{"complete"}, {"destroy"}, {"kill host countdowns"}}) {
        SCOPED_TRACE(k.how);
        body->SetDrag(1.5f);
        Ref<Countdown> v = Countdowns::Velocity(body, {1, 1, 0}, 2);
        Step();
        ASSERT_EQ(body->drag(), 0);
        std::string how = k.how;
        if (how == "complete") v->Complete();
        if (how == "destroy") Countdowns::Destroy(v);
        if (how == "kill host countdowns") Countdowns::KillAll(body);
        Step();
        EXPECT_EQ(body->drag(), 1.5f);
        EXPECT_FALSE(v);
    }
}

TEST_F(SmoothTest, VelocityKeepsTheBodysOwnMotionUnderneath) {
    auto* body = host->AddComponent<Rigidbody2D>();
    body->SetVelocity({0, 2});
    Countdowns::Velocity(body, {1, 0, 0}, 0.5f)->SetEasing(Easing::_0_Linear);
    Step();
    // Linear: 2 units per second on x on top of the body's own 2 on y.
    EXPECT_NEAR(body->velocity().x, 2, 1e-3);
    EXPECT_NEAR(body->velocity().y, 2, 1e-3);
    Step(2);
    EXPECT_NEAR(host->transform->position().x, 12 * kStep * 2, 0.02);
}

TEST_F(SmoothTest, ValueKindsHandTheirValues) {
    float lerp = -1, pct = -1, value = -1;
    LerpSmooth a;
    a.SetAttributes([&](float l) { lerp = l; });
    PercentSmooth b;
    b.SetAttributes([&](float l) { pct = l; });
    FloatSmooth f;
    f.SetAttributes([&](float v) { value = v; }, 10, 20);
    for (Smooth* s : std::vector<Smooth*>{&a, &b, &f}) {
        EXPECT_EQ(s->inOutType, Easing::Out);
        EXPECT_EQ(s->easingType, Easing::_3_Cubic_Default);
        s->Execute(0.5f);
    }
    EXPECT_FLOAT_EQ(lerp, 0.875f);
    EXPECT_FLOAT_EQ(pct, 0.875f);
    EXPECT_FLOAT_EQ(value, 18.75f);
    f.DOExecute(3);  // clamped
    EXPECT_FLOAT_EQ(value, 20);
}
