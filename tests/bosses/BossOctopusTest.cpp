/*
 * Runs a boss with two hands that comes down from above the screen, turns hittable once it is
 * ready and then bobs. The tests let it settle for about 4.5 seconds and then call its parts
 * directly: the search for a homing target, the executors that light and dim the lightning glow,
 * and the collider executor of a single bolt. The kill counter stands in for the player and keeps
 * ordinary hits apart from outright kills.
 */
#include <gtest/gtest.h>

#include "bosses/BossKillCounter.h"
#include "bosses/BossOctopusController.h"
#include "bosses/BossTestKit.h"
#include "components/ValueComponents.h"
#include "level/InstantiateTypeSingle.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class OctopusFight : public BossGame {
protected:
    BossOctopusController* boss = nullptr;
    BossKillCounter* counter = nullptr;
    void SetUp() override {
        BossGame::SetUp();
        counter = tank->gameObject->AddComponent<BossKillCounter>();
        PlayerController::instance = counter;
        boss = SpawnLoose<BossOctopusController>("Boss-Octopus");
        ASSERT_NE(boss, nullptr);
    }
    std::vector<BossPartController*> Hands() {
        std::vector<BossPartController*> out;
        // Empty references are skipped, so callers can use each returned pointer without a check.
        for (auto& p : boss->defaultBossParts)
            if (p) out.push_back(p.get());
        return out;
    }
};

TEST_F(OctopusFight, DescendsUnhittableToTheCentreThenBobs) {
    Frames(1);
    EXPECT_FLOAT_EQ(boss->transform->position().y, gc->playZone.top + 3);
    for (int f = 0; f < 3 * 60; ++f) {
        ASSERT_FALSE(boss->collider->enabled());
        for (BossPartController* h : Hands()) ASSERT_FALSE(h->collider->enabled());
        Frames(1);
    }
    Seconds(0.6f);
    ASSERT_TRUE(boss->isReady);
    EXPECT_TRUE(boss->collider->enabled());
    // The extremes start far outside the screen, so the first frame replaces both.
    float low = 1e9f, high = -1e9f;
    for (int f = 0; f < 4 * 60; ++f) {
        Frames(1);
        low = std::min(low, boss->transform->position().y);
        high = std::max(high, boss->transform->position().y);
    }
    auto* move = boss->GetComponent<BossOctopusMovementController>();
    EXPECT_NEAR(high - low, move->distance, 0.05f) << "bobs by its distance around the centre";
    // The lowest point is y = 0, so the bob runs from there up by its distance and back, not
    // equally far to either side.
    EXPECT_NEAR(low, 0, 0.05f);
}

TEST_F(OctopusFight, HomingWeaponsGoForTheHandsFirstThenTheBody) {
    Seconds(4.5f);
    ASSERT_TRUE(boss->isReady);
    std::vector<BossPartController*> hands = Hands();
    ASSERT_EQ(hands.size(), 2u);
    // Either hand is a valid answer and the choice may differ from call to call, so the question
    // is asked 20 times and the body must not come up once.
    for (int i = 0; i < 20; ++i) {
        Transform* t = boss->FindCanDamageTransform();
        EXPECT_TRUE(t == hands[0]->transform || t == hands[1]->transform);
    }
    // Far more damage than a hand can hold; the two frames let the loss take effect before the
    // next search.
    for (BossPartController* h : hands) h->PlayerBulletHit_FromPlayerBullet(100000);
    Frames(2);
    EXPECT_EQ(boss->FindCanDamageTransform(), boss->transform);
    // The body itself takes the rest.
    Health* health = boss->takeDamageSystem->healthComponent.get();
    float before = health->health;
    boss->PlayerBulletHit_FromPlayerBullet(10);
    EXPECT_FLOAT_EQ(health->health, before - 10);
}

TEST_F(OctopusFight, TheGlowBrightensOverTheWindUpAndACancelFadesFromWhereItWas) {
    Seconds(4.5f);
    auto* preDelay = boss->GetComponentInChildren<BossOctopusLightningPreDelayExecutor>();
    auto* cancel = boss->GetComponentInChildren<BossOctopusLightningCancelShootExecutor>();
    ASSERT_NE(preDelay, nullptr);
    SpriteRenderer* glow = preDelay->glowSprite.get();
    float delay = preDelay->instantiateType->delayShoot;
    // The gun would start wind-ups of its own and change the same glow, which would spoil the
    // brightness read below.
    boss->DeactivateSpawnBullet();  // the gun's own shots stay out of the way
    Seconds(1);
    EXPECT_NEAR(glow->color.a, 0, 1e-3f) << "guns off: the glow is dark";
    // A wind-up of our own, cut short at 40%.
    preDelay->Execute();
    Seconds(delay * 0.4f);
    float reached = glow->color.a;
    // Brightness grows evenly with time: after 40% of the delay the alpha is about 0.4. The margin
    // covers the rounding of the wait to whole frames.
    EXPECT_NEAR(reached, 0.4f, 0.05f);
    cancel->Execute();
    Frames(1);
    EXPECT_LE(glow->color.a, reached) << "the cancel fades down from the brightness reached, never flares";
    Seconds(0.6f);
    EXPECT_NEAR(glow->color.a, 0, 1e-3f);
    // A full wind-up reaches full brightness.
    preDelay->Execute();
    Seconds(delay + 0.05f);
    EXPECT_NEAR(glow->color.a, 1, 1e-3f);
}

TEST_F(OctopusFight, ABoltHurtsTheTankAndBurstsHarmlesslyOnTheGround) {
    GameObject* bolt = Instantiate(Templates::Find("Boss-Octopus-Bolt"), gc->enemyBulletsParent);
    ASSERT_NE(bolt, nullptr);
    auto* hit = bolt->GetComponent<BossOctopusLightningBulletColliderExecutor>();
    ASSERT_NE(hit, nullptr);
    Collider2D* ground = gc->borderBottom->GetComponent<Collider2D>();
    ASSERT_NE(ground, nullptr);
    // The executor is called directly with the collider it would have met, so no physics contact
    // is needed. The ground must leave the counter untouched.
    hit->Execute(ground);
    EXPECT_EQ(counter->hits, 0);
    Collider2D* tankCollider = tank->gameObject->GetComponent<Collider2D>();
    if (!tankCollider) tankCollider = tank->gameObject->AddComponent<BoxCollider2D>();
    hit->Execute(tankCollider);
    EXPECT_EQ(counter->hits, 1) << "an ordinary enemy hit";
    EXPECT_EQ(counter->kills, 0);
}

}  // namespace
