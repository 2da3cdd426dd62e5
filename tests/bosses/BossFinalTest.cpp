/*
 * Plays a boss with three forms on its own, outside any level, and checks how one form hands over
 * to the next. The state value runs from 0 to 2 and goes with one active form object, while the
 * boss's damage system comes to stand for a new health pool at each change. Damage goes in through
 * the boss or straight into a pool, and the state, the form objects, the health bar and the
 * movements are then read back. The boss needs about 4.2 seconds to come down before it is ready,
 * so each test waits that long first.
 */
#include <gtest/gtest.h>

#include "bosses/BossFinalController.h"
#include "bosses/BossTestKit.h"
#include "components/ValueComponents.h"
#include "toolkit/Countdown.h"
#include "platform/physics/Collider2D.h"

namespace {

class FinalFight : public BossGame {
protected:
    BossFinalController* boss = nullptr;
    BossFinal_State* state = nullptr;
    BossFinal_UpdateHealthUISystem* bar = nullptr;
    void SetUp() override {
        BossGame::SetUp();
        tank->playerState = PlayerController::PlayerState::ACTION;
        boss = SpawnLoose<BossFinalController>("Boss-Final");
        ASSERT_NE(boss, nullptr);
        state = boss->GetComponent<BossFinal_State>();
        bar = boss->GetComponent<BossFinal_UpdateHealthUISystem>();
    }
    // Reads the damage system afresh on each call, because a form change puts another pool behind
    // it; a cached pointer would go on showing the emptied one.
    float Shown() { return bar->Fraction(boss->takeDamageSystem->healthComponent->health); }
    GameObject* FormObject(int i) {
        auto* start = boss->GetComponent<BossFinal_ExtraStartExecutor>();
        return i == 0 ? start->object1.get() : i == 1 ? start->object2.get() : start->object3.get();
    }
};

TEST_F(FinalFight, ThreeFormsFallInTurnAndTheBarFallsSteadilyAcrossThem) {
    // These 180 frames and the 1.2 seconds after them make up the 4.2 seconds the other tests wait
    // in one go.
    for (int f = 0; f < 3 * 60; ++f) {
        ASSERT_FALSE(boss->collider->enabled()) << "unhittable while coming down";
        Frames(1);
    }
    Seconds(1.2f);
    ASSERT_TRUE(boss->isReady);
    EXPECT_TRUE(FormObject(0)->activeSelf());
    EXPECT_FALSE(FormObject(1)->activeSelf());
    EXPECT_FLOAT_EQ(Shown(), 1);
    float last = Shown();
    for (int form = 0; form < 3; ++form) {
        ASSERT_EQ(state->state, form);
        EXPECT_TRUE(FormObject(form)->activeSelf());
        // Empty this form in steady hits; the bar never goes up, also across the change.
        for (int i = 0; i < 400 && state->state == form && !boss->isBossDieExecuted; ++i) {
            boss->PlayerBulletHit_FromPlayerBullet(100);
            float now = Shown();
            // The last value carries over from one form to the next, so a bar that refilled at the
            // change would fail here; the small margin only absorbs float rounding.
            EXPECT_LE(now, last + 1e-5f) << "form " << form;
            last = now;
            Frames(1);
        }
        if (form < 2) {
            EXPECT_EQ(state->state, form + 1);
            EXPECT_FALSE(FormObject(form)->activeSelf());
            EXPECT_TRUE(boss->collider->enabled()) << "a form change keeps the boss hittable";
        }
    }
    EXPECT_TRUE(boss->isBossDieExecuted);
    EXPECT_NEAR(last, 0, 1e-5f);
}

TEST_F(FinalFight, AStrayHitOnAnEmptiedFormSkipsNoForm) {
    Seconds(4.2f);
    ASSERT_TRUE(boss->isReady);
    // Taken before the change on purpose: it keeps pointing at the first form's pool after the
    // boss has moved on to the second.
    TakeDamageSystem* first = boss->takeDamageSystem.get();
    first->TakeDamage(1e6f);
    ASSERT_EQ(state->state, 1);
    // A late hit on the first form's emptied pool (a bomb, a shot already under way).
    first->TakeDamage(5);
    first->TakeDamage(5);
    EXPECT_EQ(state->state, 1) << "the second form is not skipped";
    EXPECT_FALSE(boss->isBossDieExecuted);
    EXPECT_GT(boss->takeDamageSystem->healthComponent->health, 0);
}

TEST_F(FinalFight, EmptyingTheFirstFormStopsTheFlightsAndTheCirclingTakesOver) {
    Seconds(4.2f);
    auto* flights = boss->GetComponent<BossFinal_1_Movement>();
    auto* circling = boss->GetComponent<BossFinal_2_Movement>();
    ASSERT_TRUE(flights->moveCountdown);
    Vector3 before = boss->transform->position();
    boss->takeDamageSystem->TakeDamage(1e6f);
    Frames(1);
    EXPECT_FALSE(flights->moveCountdown) << "the flight in progress is dropped";
    EXPECT_TRUE(circling->applyPath());
    Vector3 after = boss->transform->position();
    // One frame of circling has already run, so the position may differ a little; a jump to some
    // fixed start of the circle would exceed 0.2.
    EXPECT_NEAR(after.x, before.x, 0.2f) << "the circling starts from where the boss was";
    EXPECT_NEAR(after.y, before.y, 0.2f);
}

}  // namespace
