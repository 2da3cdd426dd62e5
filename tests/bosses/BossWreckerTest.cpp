#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bosses/BossKillCounter.h"
#include "bosses/BossTestKit.h"
#include "bosses/BossTracking.h"
#include "bosses/BossWreckerController.h"
#include "level/SpawnerController.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using Direction = BossWreckerWreckerController::Direction;

TEST(BossTracking, PullFollowsTheGapAndIsCapped) {
    PlayZone zone{10, -10, -5.625f, 5.625f};
    // Tank at the far left, boss in the middle: pulled left, capped at 0.15 of the force.
    EXPECT_FLOAT_EQ(BossTrackingForceX(zone, -5.625f, 0, 2.5f, 40), -0.15f * 40);
    // A tank beyond the left edge counts as at the edge.
    EXPECT_FLOAT_EQ(BossTrackingForceX(zone, -50, 0, 2.5f, 40), -0.15f * 40);
    // Fractions equal: no pull.
    EXPECT_NEAR(BossTrackingForceX(zone, 0, 0, 2.5f, 40), 0, 1e-5f);
    // A small gap pulls in proportion: tank a little right of the boss.
    float p = (0.5625f + 5.625f) / 11.25f, q = 0.5f;
    EXPECT_NEAR(BossTrackingForceX(zone, 0.5625f, 0, 2.5f, 40), 40 * (p - q), 1e-4f);
    // With an inset the tank at the edge is taken 2 units in.
    float inset = BossTrackingForceX(zone, -5.625f, -5.625f + 2.5f, 2.5f, 40, 2);
    EXPECT_NEAR(inset, 40 * std::min(2 / 11.25f, 0.15f), 1e-4f);
}

class WreckerFight : public BossGame {
protected:
    BossWreckerController* boss = nullptr;
    BossWreckerWreckerController* rig = nullptr;
    BossKillCounter* counter = nullptr;
    void SetUp() override {
        BossGame::SetUp();
        counter = tank->gameObject->AddComponent<BossKillCounter>();
        PlayerController::instance = counter;
        boss = SpawnLoose<BossWreckerController>("Boss-Wrecker");
        ASSERT_NE(boss, nullptr);
        rig = boss->GetComponent<BossWreckerWreckerController>();
        ASSERT_NE(rig, nullptr);
    }
    Collider2D* playerCollider() {
        Collider2D* c = tank->gameObject->GetComponent<Collider2D>();
        return c ? c : tank->gameObject->AddComponent<BoxCollider2D>();
    }
};

TEST_F(WreckerFight, TowerCyclesItsSixMovesAndTheBallSwingsTowardEachMove) {
    Frames(1);
    Transform* l = rig->towerLeftTransform.get();
    Transform* m = rig->towerMidTransform.get();
    Transform* r = rig->towerRightTransform.get();
    // The first move goes from the mid point to the left.
    EXPECT_EQ(rig->lastTransform.get(), m);
    EXPECT_EQ(rig->nextTransform.get(), l);
    EXPECT_EQ(rig->towerMoveDirection, Direction::LEFT);
    struct Move {
        Transform *from, *to;
        Direction dir;
    } expected[] = {{l, r, Direction::RIGHT}, {r, m, Direction::LEFT},  {m, r, Direction::RIGHT},
                    {r, l, Direction::LEFT},  {l, m, Direction::RIGHT}, {m, l, Direction::LEFT}};
    std::vector<Move> seen;
    std::vector<std::pair<float, float>> swings;
    Transform* last = rig->lastTransform.get();
    float swingStart = rig->debugMinAngle;
    for (int f = 0; f < int(6.5f * rig->towerMoveTime * 60) && seen.size() < 6; ++f) {
        Frames(1);
        if (rig->lastTransform.get() != last) {
            last = rig->lastTransform.get();
            seen.push_back({rig->lastTransform.get(), rig->nextTransform.get(), rig->towerMoveDirection});
        }
        if (rig->debugMinAngle != swingStart) {
            swingStart = rig->debugMinAngle;
            swings.push_back({rig->debugMinAngle, rig->debugMaxAngle});
        }
    }
    ASSERT_EQ(seen.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(seen[i].from, expected[i].from) << i;
        EXPECT_EQ(seen[i].to, expected[i].to) << i;
        EXPECT_EQ(seen[i].dir, expected[i].dir) << i;
    }
    // Each swing goes the way of its move: to the right from -maxAngle - 90 to maxAngle - 90.
    ASSERT_GE(swings.size(), 4u);
    for (size_t i = 0; i < swings.size(); ++i) {
        bool right = i % 2 == 1;  // the first swing belongs to the first move, to the left
        float a = right ? rig->maxAngle : -rig->maxAngle;
        EXPECT_FLOAT_EQ(swings[i].first, -a - 90) << i;
        EXPECT_FLOAT_EQ(swings[i].second, a - 90) << i;
    }
}

TEST_F(WreckerFight, TheChainPaysOutOnlyWhileTheGunsAreOn) {
    // Moving in: guns off, the ball sways at its resting length.
    float longest = 0;
    for (int f = 0; f < 3 * 60; ++f) {
        Frames(1);
        longest = std::max(longest, rig->range);
    }
    EXPECT_FALSE(boss->isReady);
    EXPECT_FALSE(boss->collider->enabled());
    EXPECT_FLOAT_EQ(longest, rig->minRange);
    Seconds(1.5f);
    ASSERT_TRUE(boss->isReady);
    EXPECT_TRUE(rig->canAttack);
    longest = 0;
    for (int f = 0; f < int(2 * rig->towerMoveTime * 60); ++f) {
        Frames(1);
        longest = std::max(longest, rig->range);
    }
    EXPECT_GT(longest, rig->minRange + 0.9f * (rig->maxRange - rig->minRange));
    // A bomb switches the guns off: the ball swings short again until they come back.
    boss->PlayerUseBomb_FromLevelController();
    EXPECT_FALSE(rig->canAttack);
    Seconds(rig->towerMoveTime);  // let a long swing finish
    longest = 0;
    for (int f = 0; f < int(1.2f * 60); ++f) {
        Frames(1);
        if (!rig->canAttack) longest = std::max(longest, rig->range);
    }
    EXPECT_LT(longest, rig->minRange + 0.01f);
}

TEST_F(WreckerFight, TheBallGlowsHotOnlyWhileItsChainPaysOut) {
    auto* view = boss->GetComponent<BossWreckerChainView>();
    ASSERT_NE(view, nullptr);
    SpriteRenderer* glow = view->glow.get();
    ASSERT_NE(glow, nullptr);
    float brightest = 0;
    for (int f = 0; f < 3 * 60; ++f) {  // moving in: guns off, resting length
        Frames(1);
        brightest = std::max(brightest, glow->color.a);
    }
    EXPECT_FLOAT_EQ(brightest, 0) << "no glow while the ball only sways";
    Seconds(1.5f);
    ASSERT_TRUE(rig->canAttack);
    for (int f = 0; f < int(2 * rig->towerMoveTime * 60); ++f) {
        Frames(1);
        brightest = std::max(brightest, glow->color.a);
    }
    EXPECT_GT(brightest, 0.8f) << "an attacking swing glows";
}

TEST_F(WreckerFight, TheBallKillsTheTankUntilTheBossStartsDying) {
    Seconds(4.5f);
    ASSERT_TRUE(boss->isReady);
    auto* hit = rig->wrecker->gameObject->GetComponent<BossWrecker_WreckerHitPlayer_ColliderExecutor>();
    ASSERT_NE(hit, nullptr);
    hit->Execute(playerCollider());
    EXPECT_EQ(counter->kills, 1);
    boss->BossDie();
    hit->Execute(playerCollider());
    EXPECT_EQ(counter->kills, 1) << "a dying wrecker's ball is harmless";
}

TEST_F(WreckerFight, DrivesInFromTheRightAndKeepsAcrossFromTheTank) {
    Frames(1);
    const PlayZone& zone = gc->playZone;
    EXPECT_GT(boss->transform->position().x, zone.right);
    EXPECT_FLOAT_EQ(boss->transform->position().y, zone.bottom + 2);
    for (int f = 0; f < 14 * 60; ++f) {
        tank->transform->SetPosition({-4, zone.bottom + 1.5f, 0});  // held there whatever drives it
        Frames(1);
    }
    float x = boss->transform->position().x;
    // The tank at -4 is 14% across; the vehicle's span is 2.6 inside each edge.
    float want =
        zone.left + 2.6f + (zone.right - zone.left - 5.2f) * ((-4 - zone.left) / (zone.right - zone.left));
    EXPECT_NEAR(x, want, 1.0f);
}

}  // namespace
