#include <gtest/gtest.h>

#include <cmath>

#include "bosses/BossKillCounter.h"
#include "bosses/BossTestKit.h"
#include "bosses/BossWormController.h"
#include "components/PositionExecutor.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// Shows nothing; it records the number of calls and the last position, which is enough to check
// both a warning and a landing.
class CountingFX : public BasePositionExecutor {
public:
    int count = 0;
    Vector3 last;
    void Execute(Vector3 p) override {
        ++count;
        last = p;
    }
};

class WormFight : public BossGame {
protected:
    BossWormController* worm = nullptr;
    BossKillCounter* counter = nullptr;
    CountingFX* warning = nullptr;
    CountingFX* landing = nullptr;
    void SetUp() override {
        BossGame::SetUp();
        counter = tank->gameObject->AddComponent<BossKillCounter>();
        counter->playerState = PlayerController::PlayerState::ACTION;
        PlayerController::instance = counter;
        worm = SpawnLoose<BossWormController>("Boss-Worm");
        ASSERT_NE(worm, nullptr);
        // The counters sit apart from the worm, so that they can still be read after it has died and gone.
        GameObject* fx = scene->CreateGameObject("WormFX");
        warning = fx->AddComponent<CountingFX>();
        landing = fx->AddComponent<CountingFX>();
        worm->jumpFXExecutor = warning;
        worm->landingFXExecutor = landing;
    }
    void PlaceTank(float x) { tank->transform->SetPosition({x, gc->playZone.bottom + 1.5f, 0}); }
    Rigidbody2D* rb() { return worm->rb.get(); }
};

TEST_F(WormFight, WaitsUnderTheGroundUntilTheTankActsThenEmergesWhereTheWarningWas) {
    // A tank that is not in action holds the worm back, even though the move-in time has passed
    // and the worm counts as ready.
    counter->playerState = PlayerController::PlayerState::DIE;
    Seconds(worm->moveInPositionReadyTime + 2);
    EXPECT_TRUE(worm->isReady);
    EXPECT_EQ(warning->count, 0) << "no warning while the tank is dead";
    EXPECT_FALSE(rb()->simulated());
    PlaceTank(2.5f);
    counter->playerState = PlayerController::PlayerState::ACTION;
    Seconds(0.35f);
    ASSERT_EQ(warning->count, 1);
    EXPECT_FLOAT_EQ(warning->last.x, 2.5f);
    PlaceTank(-3);  // the tank drives off the warning: the head still comes up where it was
    // The warning came at some moment within the last 0.35 seconds, so after the full delay the
    // head has been out for a short while at most. The stored x must match exactly, while the head
    // itself may have drifted up to half a unit.
    Seconds(worm->delayJumpFX);
    EXPECT_TRUE(rb()->simulated());
    EXPECT_TRUE(worm->collider->enabled());
    EXPECT_TRUE(worm->goingUp);
    EXPECT_FLOAT_EQ(worm->x, 2.5f);
    EXPECT_NEAR(worm->transform->position().x, 2.5f, 0.5f);
}

TEST_F(WormFight, TheWarnedSpotIsMarkedUntilJustAfterTheHeadIsOut) {
    GameObject* marker = worm->warningMarker.get();
    ASSERT_NE(marker, nullptr);
    counter->playerState = PlayerController::PlayerState::DIE;
    Seconds(worm->moveInPositionReadyTime + 0.5f);
    EXPECT_FALSE(marker->activeSelf()) << "nothing marked before the first warning";
    PlaceTank(-2);
    counter->playerState = PlayerController::PlayerState::ACTION;
    Seconds(0.35f);
    ASSERT_EQ(warning->count, 1);
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_FLOAT_EQ(marker->transform->position().x, -2);
    PlaceTank(3);  // the marker stays on the spot, not on the tank
    // At most 0.35 seconds had passed since the warning, so this point lies between 0.2 seconds
    // before the head comes out and 0.15 seconds after it. The marker must still be showing in
    // either case.
    Seconds(worm->delayJumpFX - 0.2f);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FLOAT_EQ(marker->transform->position().x, -2);
    // Together with the wait above this is at least the delay, the linger time and 0.1 seconds
    // after the warning, so the marker must be gone by now.
    Seconds(0.2f + worm->warningLinger + 0.1f);
    EXPECT_TRUE(worm->goingUp || worm->checkLanding);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(WormFight, APendingJumpAfterDeathDoesNothingAndTheHeadIsHarmless) {
    // Just past the first warning and still well before the delayed jump, so the death falls
    // between the two.
    Seconds(worm->moveInPositionReadyTime + 0.1f);
    ASSERT_EQ(warning->count, 1) << "the first warning is out";
    worm->BossDie();  // dies before the head comes up
    // Long enough for the pending jump to come due and for another warning to follow, if either
    // were still alive.
    Seconds(worm->delayJumpFX + worm->deltaJumpTime + 1);
    EXPECT_FALSE(worm->goingUp);
    EXPECT_FALSE(worm->collider->enabled()) << "never hittable again";
    EXPECT_EQ(warning->count, 1) << "no further warnings";
    // The head can reach the tank by two routes, the direct call and the collider executor; both
    // must be dead.
    worm->HeadHitPlayer();
    auto* hit = worm->GetComponent<BossWorm_HeadHitPlayer_ColliderExecutor>();
    Collider2D* tankCollider = tank->gameObject->GetComponent<Collider2D>();
    if (!tankCollider) tankCollider = tank->gameObject->AddComponent<BoxCollider2D>();
    hit->Execute(tankCollider);
    EXPECT_EQ(counter->kills, 0) << "a dying worm cannot end the tank's life";
    // A border contact that comes in the meantime does not schedule a jump either.
    worm->HitWormBorder();
    Seconds(worm->deltaJumpTime + worm->delayJumpFX + 0.5f);
    EXPECT_EQ(warning->count, 1);
}

TEST_F(WormFight, TheHeadKillsTheTankInAction) {
    Seconds(worm->moveInPositionReadyTime + 0.1f);
    worm->HeadHitPlayer();
    EXPECT_EQ(counter->kills, 1);
}

TEST_F(WormFight, TheLandingShowsOnlyWhereTheRayMeetsTheGround) {
    // The head is out by now and the worm is watching for its landing, which is the state the
    // steps below take over by hand.
    Seconds(worm->moveInPositionReadyTime + worm->delayJumpFX + 0.1f);
    ASSERT_TRUE(worm->checkLanding);
    // Falling high above the ground: the 5-unit ray meets nothing, so no landing shows.
    worm->goingUp = false;
    rb()->SetVelocity({0, -1});
    worm->transform->SetPosition({0, -2.5f, 0});
    Frames(1);
    // The look for the ground happens once per fall: the flag is cleared even though the ray met
    // nothing. That is why it has to be set again for the second try.
    EXPECT_FALSE(worm->checkLanding);
    EXPECT_EQ(landing->count, 0);
    // Close above it: the ray meets the ground and the landing shows there.
    worm->checkLanding = true;
    rb()->SetVelocity({0, -1});
    // With gravity off the fall keeps the speed given above, so the head is still about 2 units
    // over the ground when the ray is cast.
    rb()->SetGravityScale(0);
    worm->transform->SetPosition({1, gc->playZone.bottom + 2, 0});
    Frames(1);
    ASSERT_EQ(landing->count, 1);
    // The ray may lean with the movement, so the landing point only has to be within one unit of
    // the head's x.
    EXPECT_NEAR(landing->last.x, 1, 1);
    EXPECT_NEAR(landing->last.y, gc->playZone.bottom, 0.6f) << "on the top of the ground";
}

TEST_F(WormFight, GoingUnderSwitchesThePhysicsOffAtTheNextStepNotInsideTheContact) {
    Seconds(worm->moveInPositionReadyTime + worm->delayJumpFX + 0.1f);
    ASSERT_TRUE(rb()->simulated());
    worm->HitWormBorder();  // as the contact handler calls it
    EXPECT_TRUE(rb()->simulated()) << "left alone during the contact dispatch";
    // The worm's own flag and the collider change at once, while the rigidbody follows later. Code
    // that needs to know whether the worm is under the ground must not rely on the body alone.
    EXPECT_FALSE(worm->physicsOn());
    EXPECT_FALSE(worm->collider->enabled());
    Frames(2);
    EXPECT_FALSE(rb()->simulated());
    // The next jump is not undone by the earlier switch.
    Seconds(worm->deltaJumpTime + worm->delayJumpFX + 0.1f);
    // The delayed switch-off must be spent by now; one that stayed pending would turn the body off
    // again in the middle of this jump.
    EXPECT_TRUE(rb()->simulated());
    EXPECT_TRUE(worm->goingUp || worm->checkLanding);
}

TEST_F(WormFight, SegmentsOnTheirLinkHangDownAndFarOnesAreDragged) {
    Frames(2);
    ASSERT_GE(worm->partJumps.size(), 2u);
    BossWorm_PartJump* first = worm->partJumps[0].get();
    BossWorm_PartJump* second = worm->partJumps[1].get();
    // On the very same point as its link: no direction, no division by zero.
    second->transform->SetPosition(first->transform->position());
    second->Follow();
    Vector3 p = second->transform->position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_FALSE(std::isnan(second->transform->rotationZ()));
    // Within the link length it stays put; beyond it, it is dragged to exactly that length.
    Vector3 c = first->transform->position();
    // At half the link length the chain is slack, so Follow must leave the position as it is.
    second->transform->SetPosition({c.x + second->maxDistance * 0.5f, c.y, 0});
    second->Follow();
    EXPECT_FLOAT_EQ(second->transform->position().x, c.x + second->maxDistance * 0.5f);
    second->transform->SetPosition({c.x, c.y + 3, 0});
    second->Follow();
    // The segment was put 3 units straight above its link and is pulled back along the same line
    // until only the link length remains. The angle is that of the direction from link to segment,
    // so straight up gives 90 degrees.
    EXPECT_NEAR(second->transform->position().y - c.y, second->maxDistance, 1e-4f);
    EXPECT_NEAR(second->transform->rotationZ(), 90, 1e-3f);
}

TEST_F(WormFight, AShotSegmentStaysInTheChainButStopsFightingAndDeathPullsTheHeadIn) {
    Seconds(worm->moveInPositionReadyTime + 0.1f);
    size_t parts = worm->defaultBossParts.size();
    // The pointer is fetched before the hit, because the broken segment drops out of this list and
    // index 1 would then name another one.
    BossPartController* segment = worm->defaultBossParts[1].get();
    segment->PlayerBulletHit_FromPlayerBullet(100000);
    Frames(1);
    EXPECT_EQ(worm->defaultBossParts.size(), parts - 1);
    EXPECT_FALSE(segment->collider->enabled());
    // Switches the colliders on as for a new jump. The broken segment must stay off, while its
    // object stays active so that the chain has no gap.
    worm->ActivateCollider();
    EXPECT_FALSE(segment->collider->enabled()) << "a broken segment is never hittable again";
    EXPECT_TRUE(segment->gameObject->activeInHierarchy());
    // The link length is read before the death, because the burning worm shortens it and the check
    // below needs the old value.
    float link = worm->partJumps[0]->maxDistance;
    worm->BossDie();
    Seconds(3.8f);  // before the final explosion removes it
    Vector3 head = worm->transform->position();
    EXPECT_LT(std::hypot(head.x, head.y), 0.8f) << "pulled toward the centre";
    EXPECT_LT(worm->partJumps[0]->maxDistance, link * 0.5f) << "the chain contracts while it burns";
}

}  // namespace
