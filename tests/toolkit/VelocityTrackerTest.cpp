#include <cmath>

#include "../platform/SceneFixture.h"
#include "platform/GameObject.h"
#include "toolkit/VelocityTracker.h"

namespace {
// Moves its object along x at `speed`, on the physics clock (as enemies fly) or on the frame clock.
class Mover : public Component {
public:
    float speed = 0;
    bool onPhysicsClock = true;
    void FixedUpdate() override {
        if (onPhysicsClock) Step(Time::fixedDeltaTime());
    }
    void Update() override {
        if (!onPhysicsClock) Step(Time::deltaTime());
    }

private:
    void Step(float dt) {
        Vector3 p = transform->position();
        transform->SetPosition({p.x + speed * dt, p.y, p.z});
    }
};

Vector2 At(GameObject* g) {
    Vector3 p = g->transform->position();
    return {p.x, p.y};
}
}  // namespace

// One frame in six has no physics step at 60 frames a second: a frame-to-frame reading would see a
// plane flying on the physics clock stop there and speed up by a fifth on the others, so the gun's
// lead would swing from nothing to too much. Every reading must be the true speed, on either clock.
TEST_F(SceneTest, TheBotReadsTrueSpeedsOnThePhysicsClockAndOnTheFrameClock) {
    auto* plane = scene->CreateGameObject("Plane")->AddComponent<Mover>();
    plane->speed = 3.6f;
    auto* walker = scene->CreateGameObject("Walker")->AddComponent<Mover>();
    walker->speed = -2.f;
    walker->onPhysicsClock = false;
    VelocityTracker tracker;
    int frames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        tracker.Begin(Time::time());
        Vector2 vPlane = tracker.Track(plane->gameObject, At(plane->gameObject), {0, -9});
        Vector2 vWalker = tracker.Track(walker->gameObject, At(walker->gameObject), {0, -9});
        tracker.End();
        if (frame < 8) continue;  // a first whole span watched
        ++frames;
        EXPECT_NEAR(vPlane.x, 3.6f, 0.04f) << "frame " << frame;
        EXPECT_NEAR(vWalker.x, -2.f, 0.02f) << "frame " << frame;
        EXPECT_NEAR(vPlane.y, 0, 1e-3f);
    }
    EXPECT_EQ(frames, 112);
}

// A pooled bullet handed out again keeps its address and may come back close to where it was (the same
// muzzle), and after the tank was down for a while nothing seen before tells how things move now: both
// read as newly seen, their watching time starting again from nothing.
TEST(VelocityTracker, ForgetsWhatWasHandedOutAgainOrSeenTooLongAgo) {
    VelocityTracker t;
    Object bullet, plane;
    const Vector2 none{0, -5};
    float now = 0;
    float wb = -1, wp = -1;  // seconds each has been watched
    auto look = [&](Vector2 bulletAt, Vector2 planeAt, Vector2* vBullet, Vector2* vPlane) {
        t.Begin(now);
        *vBullet = t.Track(&bullet, bulletAt, none, nullptr, &wb);
        *vPlane = t.Track(&plane, planeAt, none, nullptr, &wp);
        t.End();
    };
    Vector2 vb, vp;
    bullet.NewLife(bullet);  // handed out by its pool
    look({0, 0}, {0, 5}, &vb, &vp);
    EXPECT_EQ(wb, 0);
    for (int i = 1; i <= 12; ++i) {
        now += 1.f / 60;
        look({0, -0.1f * i}, {0.05f * i, 5}, &vb, &vp);
    }
    EXPECT_NEAR(vb.y, -6, 0.01f);
    EXPECT_NEAR(vp.x, 3, 0.01f);
    EXPECT_NEAR(wb, 0.2f, 1e-4f);
    EXPECT_NEAR(wp, 0.2f, 1e-4f);
    now += 1.f / 60;

    // The bullet went back to its pool and was fired again half a unit from where it was last seen.
    bullet.NewLife(bullet);
    bullet.NewLife(bullet);
    look({0.5f, -1.2f}, {0.05f * 13, 5}, &vb, &vp);
    EXPECT_EQ(vb.x, none.x);
    EXPECT_EQ(vb.y, none.y);
    EXPECT_EQ(wb, 0);
    EXPECT_NEAR(vp.x, 3, 0.01f);
    EXPECT_NEAR(wp, 13.f / 60, 1e-4f);

    // What moves fast in one life is still the same object: a jump is motion, not a new object.
    now += 1.f / 60;
    look({0.5f, -4.f}, {0.05f * 14, 5}, &vb, &vp);
    EXPECT_NEAR(wb, 1.f / 60, 1e-4f);

    // Half a second without a look: the plane, though close to where it was, is seen anew.
    now += 0.5f;
    look({0.5f, -4.5f}, {0.05f * 15, 5}, &vb, &vp);
    EXPECT_EQ(vp.y, none.y);
    EXPECT_EQ(vb.y, none.y);
    EXPECT_EQ(wp, 0);
    EXPECT_EQ(wb, 0);
}

// A body falling under gravity (a worm's head coming down) is read with its acceleration once two whole
// spans have been watched; one moving steadily reads none. Sightings a frame apart, no scene needed.
TEST(VelocityTracker, ReadsTheAccelerationOfAFallOnlyFromWholeSpans) {
    VelocityTracker eye;
    const float g = -15.7f;
    Object falling, steady;
    Vector2 a{1, 1}, b{1, 1};
    for (int frame = 0; frame <= 60; ++frame) {
        float t = frame / 60.f;
        eye.Begin(t);
        eye.Track(&falling, {0, 0.5f * g * t * t}, {0, 0}, &a);
        eye.Track(&steady, {2 * t, 0}, {0, 0}, &b);
        eye.End();
        if (frame == 5) {
            EXPECT_EQ(a.y, 0) << "nothing before a second whole span";
        }
    }
    EXPECT_NEAR(a.y, g, 1.0f);
    EXPECT_NEAR(a.x, 0, 1e-3f);
    EXPECT_NEAR(b.magnitude(), 0, 1e-3f);
}
