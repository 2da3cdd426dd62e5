/*
 * Moves a bullet object a fixed step per frame and reads back the trail points its renderer
 * recorded. Move applies the step before it runs the frame, so after n frames the object stands n
 * steps on, and index 0 is the newest point. The tests check what adds points (distance moved) and
 * what removes them: age, a full ring, disabling, deactivating and Clear.
 */
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/SceneFixture.h"

namespace {
class TrailTest : public SceneTest {
protected:
    // Lifetime and spacing are set here so that the expected counts below don't hang on the
    // component's defaults; tests that need another lifetime overwrite it before moving.
    TrailRenderer* MakeTrail(int capacity = TrailRenderer::kDefaultCapacity) {
        GameObject* g = scene->CreateGameObject("Bullet");
        auto* trail = g->AddComponent<TrailRenderer>(capacity);
        trail->time = 1;
        trail->minVertexDistance = 0.1f;
        return trail;
    }
    // Moves the object by `step` each frame for `frames` frames.
    void Move(TrailRenderer* t, Vector3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            t->transform->localPosition += step;
            Frames(1);
        }
    }
    // Gives 0 for a trail without points, so a caller that must prove points exist asserts the
    // count first.
    static float FarthestFrom(const TrailRenderer* t, Vector2 p) {
        float d = 0;
        for (int i = 0; i < t->positionCount(); ++i)
            d = std::max(d, (Vector2(t->GetPosition(i)) - p).magnitude());
        return d;
    }
};

TEST_F(TrailTest, DropsPointsAsItMovesNewestFirst) {
    auto* t = MakeTrail();
    Move(t, {0.2f, 0, 0}, 10);
    // Each 0.2 step exceeds the 0.1 spacing, so about one point per frame is expected.
    ASSERT_GE(t->positionCount(), 9);
    EXPECT_NEAR(t->GetPosition(0).x, 2.0f, 1e-4f);
    EXPECT_GT(t->GetPosition(0).x, t->GetPosition(1).x);
}

TEST_F(TrailTest, StandingStillAddsNoPoints) {
    auto* t = MakeTrail();
    Move(t, {0.05f, 0, 0}, 1);
    int n = t->positionCount();
    Move(t, {0, 0, 0}, 20);
    EXPECT_EQ(t->positionCount(), n);
    Move(t, {0.01f, 0, 0}, 5);  // below minVertexDistance in total
    EXPECT_EQ(t->positionCount(), n);
}

TEST_F(TrailTest, PointsAgeOutAfterTime) {
    auto* t = MakeTrail();
    t->time = 0.25f;
    Move(t, {0.2f, 0, 0}, 30);
    // Only points from the last quarter second (15 frames, one per frame) remain.
    EXPECT_LE(t->positionCount(), 16);
    // One point of slack on either side of 15 covers a point right at the age limit.
    EXPECT_GE(t->positionCount(), 14);
    // Standing still, everything from the movement ages out; at most the point where it stands is left.
    Move(t, {0, 0, 0}, 20);
    ASSERT_LE(t->positionCount(), 1);
    if (t->positionCount() == 1) {
        // 30 steps of 0.2 stopped the object at x = 6.
        EXPECT_NEAR(t->GetPosition(0).x, 6.0f, 1e-4f);
    }
}

TEST_F(TrailTest, DisabledAndReenabledDrawsNothingFromTheOldPlace) {
    auto* t = MakeTrail();
    Move(t, {0.2f, 0, 0}, 10);
    ASSERT_GT(t->positionCount(), 0);
    t->SetEnabled(false);
    EXPECT_EQ(t->positionCount(), 0);
    t->transform->localPosition = {-40, 25, 0};  // parked far away, then reused
    Frames(3);
    t->SetEnabled(true);
    Move(t, {0.2f, 0, 0}, 5);
    ASSERT_GT(t->positionCount(), 0);
    // Five steps of 0.2 span 1.0 from the parking place, so a point farther off could only come
    // from the old path.
    EXPECT_LT(FarthestFrom(t, t->transform->position()), 1.01f);
}

TEST_F(TrailTest, DeactivatedObjectClearsItsTrailToo) {
    auto* t = MakeTrail();
    Move(t, {0.2f, 0, 0}, 10);
    // No frame runs before the object is active again, so the clearing can't rely on an update
    // while inactive.
    t->gameObject->SetActive(false);
    t->transform->localPosition = {10, 10, 0};
    t->gameObject->SetActive(true);
    Move(t, {0, 0.2f, 0}, 3);
    EXPECT_LT(FarthestFrom(t, t->transform->position()), 0.61f);
}

TEST_F(TrailTest, NotEmittingStopsNewPointsButOldOnesStay) {
    auto* t = MakeTrail();
    Move(t, {0.2f, 0, 0}, 10);
    int n = t->positionCount();
    t->emitting = false;
    Move(t, {0.2f, 0, 0}, 10);
    EXPECT_LE(t->positionCount(), n);
    // The object is now at x = 4, but the newest point stays where emission stopped, at 2.0. The
    // 20 frames take a third of a second, within the one-second lifetime, so points remain to be
    // read.
    EXPECT_LT(t->GetPosition(0).x, 2.01f);
}

TEST_F(TrailTest, AFullRingKeepsTheNewestPoints) {
    auto* t = MakeTrail(8);
    // A long lifetime leaves capacity as the one limit on the count.
    t->time = 100;
    Move(t, {0.2f, 0, 0}, 30);
    EXPECT_EQ(t->positionCount(), 8);
    EXPECT_NEAR(t->GetPosition(0).x, 6.0f, 1e-3f);
    // Index 7 is seven steps older than the newest: 6.0 - 7 * 0.2 = 4.6.
    EXPECT_NEAR(t->GetPosition(7).x, 4.6f, 1e-3f);
}

TEST_F(TrailTest, ClearEmptiesAtOnce) {
    auto* t = MakeTrail();
    Move(t, {0.2f, 0, 0}, 10);
    t->Clear();
    EXPECT_EQ(t->positionCount(), 0);
}
}  // namespace
