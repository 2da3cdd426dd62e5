/*
 * Spawns normal enemies and the item dropper from their templates, lets game time run, and reads
 * back positions, timers, colliders and health. Time moves only through Seconds and Frames, so
 * values read between two such calls belong to the same moment. A removed enemy is parked rather
 * than deleted, and a later spawn of its kind can hand back the same object, which several tests
 * rely on to check what a second life resets or keeps. The player's tank is placed before the
 * spawn where an enemy picks its side or its path from the tank's position.
 */
#include "enemies/EnemyTestKit.h"

#include "components/BaseQuaternionGetter.h"
#include "components/DestroyExecutor.h"
#include "components/TakeDamageSystem.h"
#include "components/TransformExecutors.h"
#include "components/ValueComponents.h"
#include "content/TankValues.h"
#include "data/GameStatsController.h"
#include "enemies/EnemyFlightVariants.h"
#include "enemies/EnemyItemDropperController.h"
#include "enemies/EnemyNormalBigMissileController.h"
#include "enemies/EnemyNormalCruiseController.h"
#include "enemies/EnemyNormalDozerController.h"
#include "enemies/EnemyNormalFlightController.h"
#include "enemies/EnemyNormalHelicopterController.h"
#include "enemies/EnemyNormalTankController.h"
#include "items/BaseItemController.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/Countdown.h"
#include "toolkit/TransformSmooths.h"

using namespace enemytest;

class EnemyKinds : public EnemyTest {};

TEST_F(EnemyKinds, FlightCrossesStraightAtItsDrawnSpeedAndSpeedsAwayWhenRunning) {
    auto* f = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kFighter);
    EXPECT_GE(f->speed, f->minSpeed);
    EXPECT_LE(f->speed, f->maxSpeed);
    float y = f->transform->position().y;
    // The template's height of 3 is shifted by a random offset between the two limits; the small
    // slack is for float rounding.
    EXPECT_GE(y, 3 + f->minHeight - 1e-4);
    EXPECT_LE(y, 3 + f->maxHeight + 1e-4);
    float dir = f->isSpawnedLeftSide ? 1.f : -1.f;
    float x0 = f->transform->position().x;
    Seconds(1);  // 2.5 times its speed a second, whatever the physics step
    EXPECT_NEAR(f->transform->position().x - x0, dir * 2.5f * f->speed, 0.05f * f->speed + 1e-3);
    EXPECT_NEAR(f->transform->position().y, y, 1e-4);
    float before = f->speed;
    f->RunAway_FromLevelController();
    Seconds(0.2f);
    // Ten steps of 2 % give a factor of about 1.22. The 3 % tolerance leaves room for one step
    // more or less in the 0.2 s.
    EXPECT_NEAR(f->speed, before * std::pow(1.02f, 10), before * 0.03f);  // 2 % each 0.02 s
}

TEST_F(EnemyKinds, StraferNosesDownAndSinksThreeUnits) {
    auto* f = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kStrafer);
    // The sign follows the flight direction: a plane from the left flies right, so turning
    // clockwise by 30 degrees points its nose down.
    EXPECT_NEAR(f->transform->rotationZ(), f->isSpawnedLeftSide ? -30 : 30, 1e-3);
    auto* dive = f->GetComponent<EnemyNormalFlightStraferExtraStartExecutor>();
    ASSERT_TRUE(dive->translateCountdown);
    // Kept only to compare addresses after the respawn, to show that no new timer is allocated.
    Countdown* first = dive->translateCountdown.get();
    float y0 = f->transform->position().y;
    Seconds(2.5f);
    // The 3 units are in the strafer's own axes: along world -y by cos 30.
    EXPECT_NEAR(y0 - f->transform->position().y, 3 * std::cos(30 * Mathf::Deg2Rad), 0.05f);
    // The next life reuses the same kept timer.
    f->outZoneDestroy->Execute();
    Seconds(1);
    auto* again = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kStrafer);
    // The checks on the timer mean something only if the spawn returned the very same object.
    ASSERT_EQ(again, f);
    EXPECT_EQ(dive->translateCountdown.get(), first);
}

TEST_F(EnemyKinds, HelicopterGlidesTowardTheTankWithinTwoUnitsAndTakesTwoSecondsAtLeast) {
    auto* h = SpawnAs<EnemyNormalHelicopterController>(EnemyTemplates::kHelicopter);
    ASSERT_TRUE(h->moveCountdown);
    for (int move = 0; move < 3; ++move) {
        SCOPED_TRACE(move);
        // Fetched anew on each pass, since the previous glide has ended by then and the next one
        // has been set up.
        Countdown* c = h->moveCountdown.get();
        ASSERT_NE(c, nullptr);
        auto* smooth = dynamic_cast<TranslateSmooth*>(c->smooth.get());
        ASSERT_NE(smooth, nullptr);
        float dx = smooth->destinationTranslate.x;
        // The destination is an offset from where the glide starts, so the distance to the tank
        // has to be read before time runs on.
        float toTank = tank->transform->position().x - h->transform->position().x;
        EXPECT_LE(std::fabs(dx - toTank), 2 + 1e-3);
        // A glide takes 0.4 s per unit but no less than 2 s: an offset of 6 takes 2.4 s, while an
        // offset of 3 would take 1.2 s and is raised to 2.
        EXPECT_NEAR(c->initialCountdown, std::max(std::fabs(0.4f * dx), 2.f), 1e-4);
        float x0 = h->transform->position().x;
        Seconds(c->initialCountdown + 0.05f);
        // The extra 0.05 s lets the glide finish but also lets the next one begin, hence the wide
        // tolerance.
        EXPECT_NEAR(h->transform->position().x - x0, dx, 0.15f);
    }
    // Fleeing: off toward the nearer side, 2 seconds, then removed.
    h->enteredBorder = true;
    float x = h->transform->position().x;
    h->RunAway_FromLevelController();
    auto* flee = dynamic_cast<TranslateSmooth*>(h->moveCountdown->smooth.get());
    // This too is an offset, not a position. Starting on the side it flees to, the helicopter ends
    // at least 2 units past that edge.
    float r = game->playZone.right + 2;
    EXPECT_FLOAT_EQ(flee->destinationTranslate.x, x > 0 ? r : -r);
    Seconds(2.2f);
    EXPECT_TRUE(Parked(h->gameObject));
}

// A tank close to a side edge draws the helicopters toward it, yet none glides off the screen (where the
// border would remove it unkilled): every glide ends with the whole hull inside.
TEST_F(EnemyKinds, HelicoptersFollowATankNearAnEdgeWithoutLeavingTheScreen) {
    const float right = game->playZone.right;
    for (float side : {1.f, -1.f}) {
        SCOPED_TRACE(side);
        // With the tank 0.8 inside the edge, a free choice within 2 units of it could reach 1.2
        // units outside, so the glides must be limited by the screen as well.
        tank->transform->localPosition = {side * (right - 0.8f), -9.2f, 0};
        // Ten helicopters over 12 s give many random glides, so a rare bad draw is more likely to
        // be caught.
        std::vector<EnemyNormalHelicopterController*> helis;
        for (int i = 0; i < 10; ++i)
            helis.push_back(SpawnAs<EnemyNormalHelicopterController>(EnemyTemplates::kHelicopter));
        // Every glide takes at least 2 seconds: enough for the entry glide and several after it.
        for (int s = 0; s < 12; ++s) {
            Seconds(1);
            for (EnemyNormalHelicopterController* h : helis) {
                ASSERT_TRUE(h->gameObject->activeSelf()) << "removed unkilled after " << s + 1 << " s";
                ASSERT_TRUE(Listed(h));
                if (s < 4) continue;  // still gliding in from its side
                EXPECT_LE(std::fabs(h->transform->position().x), right - h->x + 1e-3);
            }
        }
        // Clears this side's helicopters before the tank moves to the other edge for the second
        // pass.
        for (EnemyNormalHelicopterController* h : helis) h->OutZoneDestroy();
        Frames(1);
    }
}

TEST_F(EnemyKinds, TankEntersAwayFromThePlayerAndParksInsideItsEdge) {
    // Slightly right of the middle, which makes the left side the far one and the entry side
    // predictable.
    tank->transform->localPosition = {0.5f, -9.2f, 0};
    auto* t = SpawnAs<EnemyNormalTankController>(EnemyTemplates::kTank);
    EXPECT_TRUE(t->isSpawnedLeftSide);
    float r = game->playZone.right;
    EXPECT_NEAR(t->transform->position().x, -(r + t->x), 1e-4);
    EXPECT_NEAR(t->transform->position().y, game->playZone.bottom + 0.29f + t->customTankHeight, 1e-4);
    // The drive in takes about 2 s and stops 1.4 inside the edge. The same position 2 s later
    // shows that it parks there instead of creeping on.
    Seconds(2.1f);
    EXPECT_NEAR(t->transform->position().x, -(r - 1.4f), 1e-3);
    Seconds(2);
    EXPECT_NEAR(t->transform->position().x, -(r - 1.4f), 1e-3);
    t->RunAway_FromLevelController();
    // Long enough for the tank to drive out again and be removed.
    Seconds(2.1f);
    EXPECT_TRUE(Parked(t->gameObject));
}

TEST_F(EnemyKinds, DozerBanksAtMostPointThreeSecondsOfReversePush) {
    auto* d = SpawnAs<EnemyNormalDozerController>(EnemyTemplates::kDozer);
    EXPECT_NEAR(d->transform->position().y, game->playZone.bottom + 0.92f, 1e-4);
    Seconds(1.5f);
    // Turns velocities into speed along the dozer's own direction, so the checks hold for either
    // spawn side.
    float forward = d->isSpawnedLeftSide ? 1.f : -1.f;
    EXPECT_GT(d->rb->velocity().x * forward, 0);
    // The tiny damage keeps the dozer alive. No time passes between the hits, so nothing drains
    // and the banked time runs into its cap; without one, steady fire could hold a dozer back for
    // long after it stopped.
    for (int i = 0; i < 20; ++i) d->PlayerBulletHit_FromPlayerBullet(0.01f);
    EXPECT_FLOAT_EQ(d->hitBulletTime, 0.3f);
    float before = d->rb->velocity().x * forward;
    // Still within the 0.3 s that were banked. The 0.2 s that follow bring the total to 0.45 s, by
    // which time the bank has run out.
    Seconds(0.25f);
    EXPECT_LT(d->rb->velocity().x * forward, before);  // pushed back while the banked time lasts
    Seconds(0.2f);
    EXPECT_LE(d->hitBulletTime, 0);
}

// The player's gun never points below the level, so a ground unit must reach up into the line of a level
// shot from the tank's gun (pivot 0.2 above the tank's centre, bullets 0.13 in radius), or only homing
// weapons could ever hold a dozer back.
TEST_F(EnemyKinds, GroundUnitsReachIntoTheLineOfTheLevelGun) {
    const float gunLine = game->playZone.bottom + TankValues::kGroundHeight + 0.2f;
    for (const char* kind : {EnemyTemplates::kTank, EnemyTemplates::kDozer}) {
        NormalEnemyController* e = SpawnAs<NormalEnemyController>(kind);
        ASSERT_NE(e, nullptr) << kind;
        Frames(1);
        auto* hitArea = e->GetComponent<BoxCollider2D>();
        ASSERT_NE(hitArea, nullptr) << kind;
        Bounds2D box = hitArea->bounds();
        // A bullet touches the box when the box top plus its radius of 0.13 reaches the gun line.
        // Asking for 0.05 more means the top may lie at most 0.08 below that line, so the hit is
        // more than a graze.
        EXPECT_GT(box.max.y + 0.13f, gunLine + 0.05f) << kind;
        EXPECT_LT(box.min.y, game->playZone.bottom + 0.6f) << kind << " still stands on the road";
    }
}

TEST_F(EnemyKinds, DozerCrushesTheTankOutright) {
    auto* d = SpawnAs<EnemyNormalDozerController>(EnemyTemplates::kDozer);
    // Placed right on top of the tank, so the contact does not depend on how long the drive would
    // take.
    d->transform->SetPosition(tank->transform->position());
    Frames(3);
    // Exactly one kill, although the overlap can last for several frames. The dozer itself must
    // survive the contact.
    EXPECT_EQ(tank->outrightKills, 1);
    EXPECT_FALSE(Parked(d->gameObject));
}

TEST_F(EnemyKinds, CruiseMissileCrossesLevelUnlessItComesWithinReachThenDivesForGood) {
    tank->transform->localPosition = {40, -9.2f, 0};  // never within reach
    auto* c = SpawnAs<EnemyNormalCruiseController>(EnemyTemplates::kCruiseMissile);
    float y = c->transform->position().y;
    // Samples the height every half second for up to 3 s and stops early once the missile is
    // parked, because the height of a parked missile says nothing.
    for (int i = 0; i < 6; ++i) {
        Seconds(0.5f);
        if (Parked(c->gameObject)) break;
        EXPECT_NEAR(c->transform->position().y, y, 1e-3);
    }
    EXPECT_TRUE(Parked(c->gameObject));  // left through the far side

    tank->transform->localPosition = {0, -9.2f, 0};
    auto* d = SpawnAs<EnemyNormalCruiseController>(EnemyTemplates::kCruiseMissile);
    while (std::fabs(d->transform->position().x) > 0.7f && !Parked(d->gameObject)) Frames(1);
    // The loop above ends once the missile is within 0.7 of the tank's x; one more frame lets it
    // react.
    Frames(1);
    EXPECT_FLOAT_EQ(d->angle->angle, -90);
    // With the tank far off to the side, a missile that still aimed or checked its reach would
    // turn or level out. The dive must stay at -90.
    tank->transform->localPosition = {-30, -9.2f, 0};
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(d->angle->angle, -90);
    // The body turns toward the aimed angle over time, so it is compared after 0.6 s and within
    // one degree.
    EXPECT_NEAR(d->transform->rotationZ(), -90, 1);
}

TEST_F(EnemyKinds, BigMissileCannotBeHitUntilItHasPassedTheTop) {
    auto* m = SpawnAs<EnemyNormalBigMissileController>(EnemyTemplates::kBigMissile);
    EXPECT_NEAR(m->transform->position().y, -12, 1e-4);
    while (true) {
        Frames(1);
        if (m->showState) break;
        // On the way up the missile can't be hit and its second sprite is hidden. Both switch
        // together with showState at the top.
        ASSERT_FALSE(m->collider->enabled());
        ASSERT_FALSE(m->secondSprite->enabled());
        // Also ends the loop if the missile climbs past the top without switching. The 0.2 allows
        // for the distance covered in the frame that crosses the line.
        ASSERT_LE(m->transform->position().y, game->playZone.top + 1.3f + 0.2f);
    }
    EXPECT_GT(m->transform->position().y, game->playZone.top + 1.3f);
    EXPECT_TRUE(m->collider->enabled());
    EXPECT_FALSE(m->firstSprite->enabled());
    float y = m->transform->position().y;
    Seconds(0.5f);
    EXPECT_LT(m->transform->position().y, y);  // falling now
    // The hit comes only after the fall has begun, and it is far larger than needed, so one shot
    // must remove the missile.
    m->PlayerBulletHit_FromPlayerBullet(1000);
    EXPECT_TRUE(Parked(m->gameObject));
}

// The level's salvo of five: every missile starts 4 below the template's height and falls back through
// the screen with its whole hull inside, where the tank can shoot it; so all five kills reach 100 %.
TEST_F(EnemyKinds, EveryBigMissileOfASalvoFallsInsideTheScreenAndCanBeShot) {
    GameStatsController* stats = GameStatsController::Instance();
    ASSERT_NE(stats, nullptr);
    // Both counters start from zero so that the salvo alone accounts for the totals compared
    // below.
    stats->lastLevelData.enemiesSpawned = stats->lastLevelData.enemiesDestroyed = 0;
    Prefab prefab = Templates::Find(EnemyTemplates::kBigMissile);
    // Read from the prototype, so the test follows the template if its height is changed.
    const float startY = prefab.prototype()->transform->position().y - 4;
    level->DoSpawnEnemy(prefab);
    std::vector<EnemyNormalBigMissileController*> salvo;
    // The level's list holds normal enemies of different kinds; the cast keeps only the big
    // missiles.
    for (auto& r : level->normalEnemyControllers)
        if (auto* m = dynamic_cast<EnemyNormalBigMissileController*>(r.get())) salvo.push_back(m);
    ASSERT_EQ(salvo.size(), 5u);
    EXPECT_EQ(stats->lastLevelData.enemiesSpawned, 5);
    const auto& zone = game->playZone;
    for (EnemyNormalBigMissileController* m : salvo) {
        EXPECT_NEAR(m->transform->position().y, startY, 1e-4) << "the template's height, moved down by 4";
        float half = m->collider->size.x / 2;
        EXPECT_LE(std::fabs(m->transform->position().x) + half, zone.right)
            << "hull off the side of the screen";
    }
    // Shot once each is falling in the middle of the screen, as the tank's fire would.
    int shot = 0;
    // The frame limit makes the test fail on the count below instead of hanging when a missile is
    // removed unshot.
    for (int f = 0; f < 60 * 20 && shot < 5; ++f) {
        Frames(1);
        // A reference to the list's own pointer, so that clearing it after the kill keeps the same
        // missile from being shot and counted twice.
        for (EnemyNormalBigMissileController*& m : salvo) {
            // Waits until the missile has switched to its falling stage and is in the lower half,
            // since a rising one has its collider off.
            if (!m || !m->showState || m->transform->position().y > 0) continue;
            ASSERT_TRUE(m->collider->enabled());
            EXPECT_LE(std::fabs(m->transform->position().x) + m->collider->size.x / 2, zone.right);
            m->PlayerBulletHit_FromPlayerBullet(1000);
            EXPECT_TRUE(Parked(m->gameObject));
            m = nullptr;
            ++shot;
        }
    }
    EXPECT_EQ(shot, 5) << "some fell elsewhere or were removed first";
    EXPECT_EQ(stats->lastLevelData.enemiesDestroyed, stats->lastLevelData.enemiesSpawned)
        << "100 % reachable";
}

TEST_F(EnemyKinds, ShieldedJetTakesNoDamageUntilItsShieldBreaksAndGetsItBackOnReuse) {
    auto* j = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kJetShield);
    auto* own = j->GetComponent<Health>();
    auto* reuse = j->GetComponent<EnemyNormalFlightJet4ExtraReuseExecutor>();
    Health* shield = reuse->healthComponent.get();
    float jetFull = own->health, shieldFull = shield->health;
    // The first hit of 20 must leave the shield standing, or the next checks would test the wrong
    // stage.
    ASSERT_GT(shieldFull, 20);
    j->PlayerBulletHit_FromPlayerBullet(20);
    EXPECT_FLOAT_EQ(own->health, jetFull);
    EXPECT_FLOAT_EQ(shield->health, shieldFull - 20);
    // The shield has 20 less than this left, so the hit overshoots by 20. The surplus is lost and
    // does not reach the jet.
    j->PlayerBulletHit_FromPlayerBullet(shieldFull);  // breaks it
    EXPECT_FLOAT_EQ(own->health, jetFull);
    // A broken shield shrinks its collider to 0.1, and the next life has to bring it back to 0.5.
    EXPECT_FLOAT_EQ(reuse->shieldCollider->radius, 0.1f);
    j->PlayerBulletHit_FromPlayerBullet(5);
    EXPECT_FLOAT_EQ(own->health, jetFull - 5);
    j->PlayerBulletHit_FromPlayerBullet(1000);
    ASSERT_TRUE(Parked(j->gameObject));
    Seconds(1);
    auto* again = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kJetShield);
    // Health and collider size are restored by the reuse of this same object, not by building a
    // fresh one.
    ASSERT_EQ(again, j);
    EXPECT_FLOAT_EQ(shield->health, shieldFull);
    EXPECT_FLOAT_EQ(reuse->shieldCollider->radius, 0.5f);
    j->PlayerBulletHit_FromPlayerBullet(10);
    EXPECT_FLOAT_EQ(own->health, jetFull);
}

TEST_F(EnemyKinds, BlimpBurstsIntoItsExplosionsInsideItsEnvelope) {
    auto* b = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kBlimp);
    auto* pop = b->GetComponent<EnemyNormalFlightBlimpExtraDieExecutor>();
    ASSERT_GT(pop->num, 1);
    // Read while the blimp is still flying, because the kill below removes it.
    Bounds2D box = pop->collider->bounds();
    b->PlayerBulletHit_FromPlayerBullet(99999);
    int inside = 0;
    // The explosions are separate objects at the root of the scene, so they are found by name and
    // not under the blimp.
    for (GameObject* root : scene->roots())
        if (root->name.starts_with(EffectTemplates::kExplosionMedium) && root->activeSelf()) {
            Vector3 p = root->transform->position();
            // The comparison adds 1 for an explosion inside the box and 0 for one outside, so a
            // single stray makes the total fall short.
            inside += p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
        }
    EXPECT_EQ(inside, pop->num);
}

namespace {
// Stands in for a real item and counts how many were started. The counter is static, so it can be
// read without finding the dropped object, but it outlives a test and must be set to zero before
// use.
struct CountingItem : BaseItemController {
    static inline int started = 0;
    void ManualStart() override { ++started; }
};
}  // namespace

TEST_F(EnemyKinds, ItemDropperDropsAtTheMiddleButNeverAfterFleeing) {
    Prefab item =
        Templates::Register("TestItem", [](GameObject& root) { root.AddComponent<CountingItem>(); });
    CountingItem::started = 0;
    GameObject* g = Instantiate(Templates::Find(EnemyTemplates::kItemDropper), game->enemiesParent);
    auto* dropper = g->GetComponent<EnemyItemDropperController>();
    dropper->ManualStart();
    // Hands over what to drop; it follows ManualStart here, for both droppers.
    dropper->ManualStart_CustomAttributes(item);
    EXPECT_EQ(level->enemyDropper.get(), dropper);
    float x0 = dropper->transform->position().x;
    while (dropper->transform->position().x * x0 > 0) Frames(1);
    // The loop above runs while the current and the starting x have the same sign, so it ends at
    // the middle. Two more frames leave time for the drop.
    Frames(2);
    EXPECT_EQ(CountingItem::started, 1);
    Seconds(1);
    // Still 1 after another second: the drop happens once, not on every frame past the middle.
    EXPECT_EQ(CountingItem::started, 1);

    GameObject* h = Instantiate(Templates::Find(EnemyTemplates::kItemDropper), game->enemiesParent);
    auto* fleeing = h->GetComponent<EnemyItemDropperController>();
    fleeing->ManualStart();
    fleeing->ManualStart_CustomAttributes(item);
    // Called while the dropper is still on its entry side, so it has dropped nothing yet.
    fleeing->RunAway_FromLevelController();
    fleeing->enteredBorder = true;  // keep it flying across rather than removed at once
    fleeing->removalMargin = 100;
    Seconds(8);
    // The count is still the one from the first dropper, so the fleeing one has added nothing.
    EXPECT_EQ(CountingItem::started, 1);
}
