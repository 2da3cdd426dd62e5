/*
 * Plays the jumper boss outside any level, frame by frame, and checks its drop-in, leaps, stomp,
 * landing marker and death. The fixture puts a kill counter in the tank's place, so a stomp shows
 * up as a number instead of ending the tank. The tests follow the boss through its physics body:
 * dynamic means in the air, static means standing, and the sign of the vertical speed tells rising
 * from falling. Most first wait for a landing, so that they start from a standing boss.
 */
#include <gtest/gtest.h>

#include "bosses/BossJumperController.h"
#include "bosses/BossKillCounter.h"
#include "bosses/BossTestKit.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The counter must be installed as the player instance before the boss is spawned, since spawning
// also starts the boss.
class JumperFight : public BossGame {
protected:
    BossJumperController* boss = nullptr;
    BossKillCounter* counter = nullptr;
    void SetUp() override {
        BossGame::SetUp();
        counter = tank->gameObject->AddComponent<BossKillCounter>();
        counter->playerState = PlayerController::PlayerState::ACTION;
        PlayerController::instance = counter;
        boss = SpawnLoose<BossJumperController>("Boss-Jumper");
        ASSERT_NE(boss, nullptr);
    }
    // Plays until the next landing (at most `limit` seconds); answers whether one came.
    bool UntilLanding(float limit = 6) {
        // A landing is the change from dynamic to any other body type between two frames. Called
        // while the boss stands, this therefore waits through a whole leap and does not answer at
        // once. The default limit of 6 seconds gives 360 frames.
        Rigidbody2D* rb = boss->rb.get();
        bool wasDynamic = rb->bodyType() == RigidbodyType2D::Dynamic;
        for (int f = 0; f < int(limit * 60); ++f) {
            Frames(1);
            bool dynamic = rb->bodyType() == RigidbodyType2D::Dynamic;
            if (wasDynamic && !dynamic) return true;
            wasDynamic = dynamic;
        }
        return false;
    }
};

TEST_F(JumperFight, LeapsTowardTheTankUnlessASideEdgeIsNear) {
    const PlayZone& zone = gc->playZone;
    // Half a unit inside the side distance: a boss at this x has sideDistance - 0.5 left to the
    // right edge. The mirrored -near is equally close to the left edge as long as the zone is
    // centred on x = 0.
    float h = boss->horizontalForce, near = zone.right - boss->sideDistance + 0.5f;
    struct Case {
        float boss, player;
        bool action;
        float want;
    } cases[] = {
        {0, 3, true, h},              // toward a tank to the right
        {0, -3, true, -h},            // to the left
        {near, zone.right, true, 0},  // too near the right edge: straight up
        {-near, zone.left, true, 0},  // too near the left edge
        {0, -3, false, h},            // tank dead: to the right by default
        {near, -3, false, 0},         // ... until the right edge stops it
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(boss->SideSpeed(c.boss, c.player, c.action), c.want) << c.boss << " " << c.player;
}

TEST_F(JumperFight, DropsInUnhittableAndItsFirstLandingMakesItReady) {
    // The colliders are checked before each frame is played, so the very first state after the
    // spawn counts too.
    for (int f = 0; f < 60 && !boss->jumperIsReady(); ++f) {
        ASSERT_FALSE(boss->collider->enabled());
        for (auto& p : boss->defaultBossParts) ASSERT_FALSE(p->collider->enabled());
        Frames(1);
    }
    ASSERT_TRUE(UntilLanding());
    EXPECT_TRUE(boss->jumperIsReady());
    EXPECT_TRUE(boss->isReady);
    EXPECT_TRUE(boss->collider->enabled());
    EXPECT_EQ(boss->rb->bodyType(), RigidbodyType2D::Static);
    EXPECT_NEAR(boss->rb->velocity().y, 0, 1e-4f);
}

TEST_F(JumperFight, OnlyAFallingJumperStompsTheTank) {
    ASSERT_TRUE(UntilLanding());
    // Standing, then rising: harmless.
    boss->CheckHitPlayer();
    EXPECT_EQ(counter->kills, 0);
    // Waits up to two seconds for the take-off; a standing boss has no upward speed.
    for (int f = 0; f < 120 && boss->rb->velocity().y <= 0; ++f) Frames(1);
    ASSERT_GT(boss->rb->velocity().y, 0) << "it leaps after its head bob";
    boss->CheckHitPlayer();
    EXPECT_EQ(counter->kills, 0) << "rising";
    for (int f = 0; f < 240 && !boss->isFalling(); ++f) Frames(1);
    ASSERT_TRUE(boss->isFalling());
    boss->CheckHitPlayer();
    EXPECT_EQ(counter->kills, 1) << "falling onto the tank";
    // No frame runs between the counted stomp and the next check, so dying is all that has
    // changed.
    boss->BossDie();
    boss->CheckHitPlayer();
    EXPECT_EQ(counter->kills, 1) << "never once dying";
}

TEST_F(JumperFight, TheLandingTurnsStaticAfterTheContactAndASecondContactIsIgnored) {
    ASSERT_TRUE(UntilLanding());
    for (int f = 0; f < 240 && !boss->isFalling(); ++f) Frames(1);
    ASSERT_TRUE(boss->isFalling());
    boss->CheckHitGround();  // as the ground contact calls it
    EXPECT_EQ(boss->rb->bodyType(), RigidbodyType2D::Dynamic) << "left alone inside the contact";
    Frames(2);
    EXPECT_EQ(boss->rb->bodyType(), RigidbodyType2D::Static);
    boss->CheckHitGround();  // a second contact after the landing
    Frames(2);
    EXPECT_FALSE(boss->isFalling());
}

TEST_F(JumperFight, EachLeapShowsWhereItLandsAndTheHandsFireOnlyFromHighInIt) {
    // Only the parts that carry the height condition are gathered; the others are passed over.
    std::vector<BossJumperHighInLeapCondition*> hands;
    for (auto& p : boss->defaultBossParts)
        if (auto* c = p->gameObject->GetComponent<BossJumperHighInLeapCondition>()) hands.push_back(c);
    ASSERT_EQ(hands.size(), 2u);
    SpriteRenderer* marker = boss->landingMarker.get();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(UntilLanding());
    EXPECT_FALSE(marker->gameObject->activeSelf()) << "no marker while it stands";
    // A second leap shows that the marker comes back and is placed anew after having been hidden.
    for (int leap = 0; leap < 2; ++leap) {
        for (int f = 0; f < 120 && boss->rb->velocity().y <= 0; ++f) {
            for (auto* c : hands) EXPECT_FALSE(c->Result()) << "standing: the hands hold fire";
            Frames(1);
        }
        ASSERT_GT(boss->rb->velocity().y, 0);
        ASSERT_TRUE(marker->gameObject->activeSelf()) << "the leap is announced at take-off";
        // Read once at take-off and kept, so the landing is measured against the spot first
        // announced.
        float marked = marker->transform->position().x;
        EXPECT_NEAR(marked, boss->landingX(), 1e-4f);
        bool firedHigh = false;
        Rigidbody2D* rb = boss->rb.get();
        for (int f = 0; f < 360 && rb->bodyType() == RigidbodyType2D::Dynamic; ++f) {
            // Height and condition are compared before the frame advances, so both describe the
            // same position.
            bool high = boss->HeightAboveTakeOff() >= hands[0]->minHeight;
            EXPECT_EQ(hands[0]->Result(), high);
            firedHigh = firedHigh || high;
            Frames(1);
        }
        EXPECT_TRUE(firedHigh) << "the leap goes high enough for the hands";
        EXPECT_NEAR(boss->transform->position().x, marked, 0.25f) << "it comes down where the marker showed";
        EXPECT_GE(marked, gc->playZone.left + boss->landingMargin - 1e-3f) << "and on screen";
        EXPECT_FALSE(marker->gameObject->activeSelf()) << "hidden once down";
    }
}

TEST_F(JumperFight, DyingItJumpsOnceMoreThenTakesItsDeathPoseAndStops) {
    ASSERT_TRUE(UntilLanding());
    // The reference turns false once the boss is removed, whereas the plain pointer would dangle;
    // the checks below rely on that.
    Ref<BossJumperController> alive(boss);
    boss->BossDie();
    ASSERT_TRUE(UntilLanding()) << "the bob in progress ends in one more leap";
    ASSERT_TRUE(alive) << "still burning, not yet removed";
    float rest = boss->headPosition0->position().y, dead = boss->headPosition2->position().y;
    Frames(12);  // the death pose is under way: the head sinks toward its final pose, with no bob back up
    ASSERT_TRUE(alive);
    float y = boss->headTransform->position().y;
    EXPECT_LT(y, rest - 0.05f);
    EXPECT_GE(y, dead - 1e-3f);
    // No further leap for as long as it lasts.
    for (int f = 0; f < 60 && alive; ++f) {
        EXPECT_EQ(alive->rb->bodyType(), RigidbodyType2D::Static);
        Frames(1);
    }
}

}  // namespace
