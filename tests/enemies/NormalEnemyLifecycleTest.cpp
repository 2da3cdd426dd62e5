/*
 * Follows normal enemies through one life and into the next: the start with its side and score,
 * hits, bombs, running away, removal, and reuse from the pool. Tests call the controller's entry
 * points directly, as the level and the player's weapons would, then look at the object's active
 * state, the level's lists and the log. Fields such as the spawn side are often overwritten after
 * spawning, because starting an enemy sets them. Where reuse matters, a test waits for the old
 * object to return to the pool and asserts that the same one comes back.
 */
#include "data/GameStatsController.h"
#include "enemies/EnemyTestKit.h"

#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "content/EnemyTemplates.h"
#include "data/Progress.h"
#include "enemies/EnemyNormalFlightController.h"
#include "enemies/NormalEnemyParts.h"
#include "level/SpawnerController.h"
#include "platform/Random.h"

using namespace enemytest;

class NormalEnemyLifecycle : public EnemyTest {};

TEST_F(NormalEnemyLifecycle, SideIsAFreshDrawOnEveryStartAndFlightsFaceTheirTravel) {
    int left = 0;
    const int n = 60;
    for (int i = 0; i < n; ++i) {
        auto* f = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kFighter);
        ASSERT_NE(f, nullptr);
        // The field x is the distance beyond the right edge, mirrored for the left. With a right
        // edge of 5.625, an x of 1 would put the fighter at 6.625 or -6.625.
        float edge = game->playZone.right + f->x;
        EXPECT_NEAR(std::fabs(f->transform->position().x), edge, 1e-4);
        EXPECT_EQ(f->transform->position().x < 0, f->isSpawnedLeftSide);
        EXPECT_EQ(f->transform->localScale.x > 0, f->isSpawnedLeftSide);
        left += f->isSpawnedLeftSide;
        f->outZoneDestroy->Execute();  // back to the pool for the next draw
    }
    // Of 60 draws, 16 to 44 may fall on the left. A fair draw averages 30 with a standard
    // deviation of about 3.9, so the bounds are wide enough for chance but catch a side that
    // sticks.
    EXPECT_GT(left, n / 4);
    EXPECT_LT(left, 3 * n / 4);
}

TEST_F(NormalEnemyLifecycle, ScoreComesFromTheDataAndAMissingEntryKeepsTheTemplateValue) {
    EnemyDescriptionJson fighter;
    fighter.name = EnemyTemplates::kFighter;
    fighter.score = 777;
    // Must be filled in before spawning, as the score is looked up when the enemy starts. The
    // strafer is left out on purpose to reach the fallback.
    game->enemyJson.enemyDescriptions = {fighter};
    auto* f = SpawnAs<NormalEnemyController>(EnemyTemplates::kFighter);
    EXPECT_EQ(f->score->score, 777);

    auto* s = SpawnAs<NormalEnemyController>(EnemyTemplates::kStrafer);
    EXPECT_EQ(s->score->score, 150);  // the template's own value
    EXPECT_TRUE(Logged(std::string("Can't find ") + EnemyTemplates::kStrafer));

    // The kill awards that score to the game and floats it.
    Progress* progress = GameStatsController::TempProgress();
    ASSERT_NE(progress, nullptr);
    // Starting from 1000 shows that the kill adds its score rather than setting it: 1000 + 777 =
    // 1777.
    progress->score = 1000;
    f->PlayerBulletHit_FromPlayerBullet(9999);
    EXPECT_EQ(progress->score, 1777);
}

TEST_F(NormalEnemyLifecycle, EveryHitTellsTheExplodeSkillBeforeTheDamageEvenTheKillingOne) {
    auto* f = SpawnAs<NormalEnemyController>(EnemyTemplates::kFighter);
    auto* health = f->GetComponent<Health>();
    float full = health->health;
    // The notice is recorded while the damage has not yet been taken.
    struct Probe : ExplodeSkillController {
        Health* h = nullptr;
        std::vector<float> seen;
        void EnemyHit(Vector3) override { seen.push_back(h->health); }
    };
    auto* probe = tank->gameObject->AddComponent<Probe>();
    probe->h = health;
    // Hits are reported through this pointer, so swapping it is enough; the fixture's own recorder
    // stays on the tank but hears nothing more.
    tank->explodeSkillController = probe;
    f->PlayerBulletHit_FromPlayerBullet(5);
    f->PlayerBulletHit_FromPlayerBullet(1000);
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_FLOAT_EQ(probe->seen[0], full);
    // The second notice sees the first hit's 5 points gone but not yet the 1000 of the killing
    // hit.
    EXPECT_FLOAT_EQ(probe->seen[1], full - 5);
    EXPECT_TRUE(Parked(f->gameObject));

    // Without a damage system the hit is logged and changes nothing.
    auto* g = SpawnAs<NormalEnemyController>(EnemyTemplates::kFighter);
    g->takeDamageSystem = nullptr;
    g->PlayerBulletHit_FromPlayerBullet(1000);
    EXPECT_TRUE(Logged("No take damage system "));
    EXPECT_FALSE(Parked(g->gameObject));
}

TEST_F(NormalEnemyLifecycle, MegaLaserKillsAtOnceWhateverTheHealth) {
    auto* blimp = SpawnAs<NormalEnemyController>(EnemyTemplates::kBlimp);
    // Makes sure the blimp is sturdy, so its death below cannot be put down to a small amount of
    // damage.
    ASSERT_GT(blimp->GetComponent<Health>()->health, 100);
    blimp->MegaLaserHit();
    EXPECT_TRUE(Parked(blimp->gameObject));
}

// Where a running-away enemy stands decides whether the frame's check removes it.
TEST_F(NormalEnemyLifecycle, RunAwayRemovalFollowsTheAuthoredMarginAndTheVerticalZone) {
    // Together with the margin of 0.5 this puts the side limit at 4.5, so 4.4 stays and 4.6 goes.
    // The vertical limit is 10 + 0.5, so 10.4 stays and 10.6 goes.
    game->playZone.right = 4;
    struct Case {
        Vector3 at;
        bool removed;
    } cases[] = {
        {{-4.6f, 0, 0}, true},  {{4.4f, 0, 0}, false}, {{4.6f, 3, 0}, true},
        {{0, -10.6f, 0}, true}, {{0, 10.6f, 0}, true}, {{0, -10.4f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        auto* e = SpawnAs<NormalEnemyController>(EnemyTemplates::kHelicopter);
        e->removalMargin = 0.5f;
        // Must be set before RunAway, because an enemy that has not entered the screen is removed
        // at once wherever it stands.
        e->enteredBorder = true;
        e->RunAway_FromLevelController();
        e->transform->SetPosition(c.at);
        // Called directly instead of running a frame, so no movement can shift the enemy from the
        // position under test.
        e->CheckRunAwayRemoval();
        EXPECT_EQ(Parked(e->gameObject), c.removed);
        if (!Parked(e->gameObject)) e->outZoneDestroy->Execute();
    }
}

TEST_F(NormalEnemyLifecycle, RunningAwayBeforeEnteringTheScreenRemovesAtOnceAlsoAfterReuse) {
    auto* f = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kFighter);
    Seconds(2.5f);  // on screen by now
    ASSERT_TRUE(f->enteredBorder);
    f->outZoneDestroy->Execute();
    Seconds(1);  // its vapour trail fades before it is back in the pool
    // The same object, reused: it has not come onto the screen yet in this life.
    auto* again = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kFighter);
    // The rest means something only if the pool returned the same object; a new one would have
    // enteredBorder false anyway.
    ASSERT_EQ(again, f);
    EXPECT_FALSE(again->enteredBorder);
    // If the flag from the former life were still set, the fighter would fly on and try to leave
    // the screen instead of being removed.
    again->RunAway_FromLevelController();
    Frames(1);
    EXPECT_TRUE(Parked(again->gameObject));
    EXPECT_FALSE(Listed(again));
}

TEST_F(NormalEnemyLifecycle, RetreatingKindsAreAllRemovedAfterTheTankDies) {
    const char* kinds[] = {EnemyTemplates::kHelicopter, EnemyTemplates::kTank, EnemyTemplates::kFighter,
                           EnemyTemplates::kCruiseMissile, EnemyTemplates::kDozer};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        auto* e = SpawnAs<NormalEnemyController>(kind);
        Seconds(3);
        // An enemy still outside would be removed at once, and the retreat itself would go
        // untested.
        ASSERT_TRUE(e->enteredBorder);
        e->RunAway_FromLevelController();
        // Six seconds are allowed for the slowest of these kinds to get off the screen.
        Seconds(6);
        EXPECT_TRUE(Parked(e->gameObject));
    }
    EXPECT_TRUE(level->normalEnemyControllers.empty());
}

TEST_F(NormalEnemyLifecycle, BombRunsTheEnemysOwnExecutorOnly) {
    auto* f = SpawnAs<NormalEnemyController>(EnemyTemplates::kFighter);
    auto* g = SpawnAs<NormalEnemyController>(EnemyTemplates::kFighter);
    // With no executor the bomb must do nothing; there is no fallback that kills the enemy.
    g->useBombExecutor = nullptr;
    f->PlayerUseBomb_FromLevelController();
    g->PlayerUseBomb_FromLevelController();
    EXPECT_TRUE(Parked(f->gameObject));
    EXPECT_FALSE(Parked(g->gameObject));
}

TEST_F(NormalEnemyLifecycle, GunsStopOnlyAtTheNearBorderOfTheFarSide) {
    auto* f = SpawnAs<NormalEnemyController>(EnemyTemplates::kFighter);
    auto* stop = f->GetComponent<NormalEnemyHitNearColliderStopShooting>();
    Collider2D* leftNear = game->borderLeftNear;
    Collider2D* rightNear = game->borderRightNear;
    f->isSpawnedLeftSide = true;
    f->spawner->ActivateRestart();
    // An enemy from the left meets this border on its way in, so its guns must keep firing. The
    // right one marks the end of its crossing.
    stop->Execute(leftNear);
    EXPECT_TRUE(f->spawner->isActivating);
    stop->Execute(rightNear);
    EXPECT_FALSE(f->spawner->isActivating);
    f->isSpawnedLeftSide = false;
    // The first half left the guns stopped, so they are started again before the mirrored case.
    f->spawner->ActivateRestart();
    stop->Execute(rightNear);
    EXPECT_TRUE(f->spawner->isActivating);
    stop->Execute(leftNear);
    EXPECT_FALSE(f->spawner->isActivating);
}

TEST_F(NormalEnemyLifecycle, ListsInTheLevelAndAGroundUnitBecomesTheCurrentOne) {
    auto* tankEnemy = SpawnAs<NormalEnemyController>(EnemyTemplates::kTank);
    auto* f = SpawnAs<NormalEnemyController>(EnemyTemplates::kFighter);
    EXPECT_TRUE(Listed(tankEnemy));
    EXPECT_TRUE(Listed(f));
    // The fighter was started after the tank, so this also shows that an aircraft does not take
    // the ground unit's place.
    EXPECT_EQ(level->currentGround.get(), tankEnemy);
    tankEnemy->PlayerBulletHit_FromPlayerBullet(99999);
    EXPECT_FALSE(Listed(tankEnemy));
    EXPECT_EQ(level->currentGround.get(), nullptr);
    // The fighter alone remains: the kill removes one entry and leaves the others.
    EXPECT_EQ(level->normalEnemyControllers.size(), 1u);
    EXPECT_FALSE(Logged("Can't remove list"));
}

TEST_F(NormalEnemyLifecycle, WithoutALevelEnemiesListNowhereAndDieQuietly) {
    scene->Destroy(level->gameObject);
    // Lets the destruction take effect before the fighter is spawned.
    Frames(1);
    auto* f = SpawnAs<NormalEnemyController>(EnemyTemplates::kFighter);
    f->PlayerBulletHit_FromPlayerBullet(99999);
    EXPECT_TRUE(Parked(f->gameObject));
    EXPECT_FALSE(Logged("Can't remove list"));
}

TEST_F(NormalEnemyLifecycle, ReuseStartsAFreshLifeAtFullHealthFacingRight) {
    auto* f = SpawnAs<EnemyNormalFlightController>(EnemyTemplates::kBomber);
    auto* health = f->GetComponent<Health>();
    float full = health->health;
    Seconds(3);
    // Half damage, then a retreat, then a killing hit: this leaves health, the running flag and
    // the destroyed flag all changed, so the reset has something to undo.
    f->PlayerBulletHit_FromPlayerBullet(full / 2);
    f->RunAway_FromLevelController();
    f->PlayerBulletHit_FromPlayerBullet(full);
    ASSERT_TRUE(Parked(f->gameObject));
    Seconds(1.5f);  // its exhaust fades before it is back in the pool
    // Taken again but not started: the reuse alone has reset it.
    GameObject* g =
        PoolManager::PoolInstantiate(Templates::Find(EnemyTemplates::kBomber), {}, game->enemiesParent);
    // The checks below read f and health, which describe the reused object only if the pool gave
    // back this one.
    ASSERT_EQ(g, f->gameObject);
    EXPECT_FLOAT_EQ(health->health, full);
    // Facing right is the neutral state after reuse, whatever side the last life had. ManualStart,
    // not called here, is what draws a side and turns the enemy to match.
    EXPECT_GT(g->transform->localScale.x, 0);
    EXPECT_FALSE(f->isRunningAway);
    EXPECT_FALSE(f->isSpawnedLeftSide);
    EXPECT_FALSE(f->enteredBorder);
    // Must be cleared on reuse, or the enemy would begin its new life already counted as dead.
    EXPECT_FALSE(f->GetComponent<DestroySystem>()->IsDestroyed());
}
