/*
 * Fires enemy bullets, bombs and missiles built from the real templates and checks how they leave,
 * steer, hit the tank and die. Shots go through the fixture's Fire, which sends them out of an
 * Instantiator as a gun would; the tests then step the scene with Frames or Seconds and read
 * velocity, rotation and active state. Two signs show that a shot is over: its object is inactive,
 * and its controller has left level->enemyBulletControllers. The last test fires nothing and
 * checks the shipped enemy data against the registered templates instead.
 */
#include "enemies/EnemyTestKit.h"

#include "components/DestroySystem.h"
#include "components/TransformController.h"
#include "components/ValueComponents.h"
#include "data/ConfigData.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyBulletStartExecutions.h"
#include "enemies/EnemyProjectileParts.h"
#include "level/Instantiator.h"
#include "platform/Time.h"

using namespace enemytest;

class EnemyProjectiles : public EnemyTest {
protected:
    // Fires a projectile as an enemy gun does: from the pool at `at`, turned to `angle`, then its start
    // execution with `owner`.
    GameObject* Fire(const char* name, Vector3 at, float angle, GameObject* owner = nullptr) {
        // A new muzzle per call keeps the prefab and owner of one shot from carrying over to the
        // next. Shots are parented to enemyBulletsParent, which the delta bomb test walks to count
        // pellets.
        GameObject* muzzle = scene->CreateGameObject("Muzzle");
        auto* maker = muzzle->AddComponent<Instantiator>();
        maker->prefab = Templates::Find(name);
        maker->owner = owner;
        maker->parentTransform = game->enemyBulletsParent;
        return maker->InstantiatePrefab(at, Rotation::AboutZ(angle));
    }
    static Vector2 Velocity(GameObject* g) { return g->GetComponent<Rigidbody2D>()->velocity(); }
    // Compares by address, so a shot whose entry was dropped from the level gives false. The
    // object passed in must carry an EnemyBulletController, because a null pointer would match an
    // empty entry.
    bool InList(GameObject* g) {
        auto* b = g->GetComponent<EnemyBulletController>();
        for (auto& r : level->enemyBulletControllers)
            if (r.get() == b) return true;
        return false;
    }
};

TEST_F(EnemyProjectiles, DroppedBombLeavesAlongTheBombersTravel) {
    for (bool fromLeft : {false, true}) {
        SCOPED_TRACE(fromLeft);
        auto* bomber = SpawnAs<NormalEnemyController>(EnemyTemplates::kBomber);
        // Overrides the side drawn when the bomber was started, so both directions are tested for
        // certain. It must be set before Fire, since the bomb takes its direction from its owner
        // while it is being fired.
        bomber->isSpawnedLeftSide = fromLeft;
        // Both rounds fire at -90. From the left the bomb must end at +90, which shows that its
        // start execution turns it and the firing angle does not decide.
        GameObject* bomb = Fire(EnemyTemplates::kBomb, {0, 5, 0}, -90, bomber->gameObject);
        EXPECT_EQ(Velocity(bomb).x > 0, fromLeft);
        EXPECT_FLOAT_EQ(Velocity(bomb).y, 0);
        EXPECT_NEAR(bomb->transform->rotationZ(), fromLeft ? 90 : -90, 1e-3);
    }
}

TEST_F(EnemyProjectiles, RoundBulletAndShellFlyAlongTheirRotation) {
    GameObject* round = Fire(EnemyTemplates::kRoundBullet, {0, 5, 0}, 210);
    float speed = round->GetComponent<Speed>()->speed;
    // At 210 degrees the cosine is about -0.87 and the sine -0.5, so both components are negative
    // and unequal; a swapped axis or a lost sign would show. The speed is read from the shot
    // itself, so retuning the template does not break the test.
    Vector2 expected = Vector2{std::cos(210 * Mathf::Deg2Rad), std::sin(210 * Mathf::Deg2Rad)} * speed;
    EXPECT_NEAR(Velocity(round).x, expected.x, 1e-3);
    EXPECT_NEAR(Velocity(round).y, expected.y, 1e-3);
    auto* shellStart =
        Templates::Find(EnemyTemplates::kTankShell).GetComponent<EnemyTankBulletStartExecution>();
    // Shell speed may lie anywhere between the template's two bounds, so several shots are
    // sampled. Length and direction are checked apart, because the angle must stay 60 whatever the
    // speed.
    for (int i = 0; i < 10; ++i) {
        GameObject* shell = Fire(EnemyTemplates::kTankShell, {0, -8, 0}, 60);
        Vector2 v = Velocity(shell);
        float s = std::sqrt(v.x * v.x + v.y * v.y);
        EXPECT_GE(s, shellStart->minSpeed - 1e-3);
        EXPECT_LE(s, shellStart->maxSpeed + 1e-3);
        EXPECT_NEAR(std::atan2(v.y, v.x) * Mathf::Rad2Deg, 60, 1e-2);
    }
}

TEST_F(EnemyProjectiles, BurstBulletsCannotTouchAnythingForTheirFirstFifthOfASecond) {
    GameObject* pellet = Fire(EnemyTemplates::kDeltaBurst, {0, 5, 0}, 90);
    auto* collider = pellet->GetComponent<CircleCollider2D>();
    EXPECT_FALSE(collider->enabled());
    Seconds(0.1f);
    // Reused before its timer fired (fired again by another burst): a fresh delay.
    pellet->GetComponent<EnemyRoundBulletFromDeltaBombStartExecution>()->Execute(nullptr);
    // This makes 0.25 s since the first firing but 0.15 s since the second. The collider must
    // still be off, so the first timer may not switch it on.
    Seconds(0.15f);
    EXPECT_FALSE(collider->enabled());
    // Now 0.25 s have passed since the second start, beyond the 0.2 s delay.
    Seconds(0.1f);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(EnemyProjectiles, DeltaBombBurstsIntoFourPelletsAtTheirAnglesInOrder) {
    GameObject* bomb = Fire(EnemyTemplates::kDeltaBomb, {1, 5, 0}, -90);
    bomb->GetComponent<EnemyBulletController>()->ForceDieImediately();
    std::vector<float> angles;
    for (Transform* t : game->enemyBulletsParent->children())
        if (t->gameObject->name.starts_with(EnemyTemplates::kDeltaBurst) && t->gameObject->activeSelf())
            angles.push_back(t->rotationZ());
    // The angles were gathered in child order, so this checks the order in which pellets were made
    // as well as their values. Sorting the list would lose that.
    EXPECT_EQ(angles, (std::vector<float>{30, 70, 150, 110}));
    // The tank's bomb clears a delta bomb without a burst.
    GameObject* other = Fire(EnemyTemplates::kDeltaBomb, {-1, 5, 0}, -90);
    // No frame runs between the two bombs, so the four pellets are still active and the count must
    // stay at four.
    size_t pellets = angles.size();
    other->GetComponent<EnemyBulletController>()->PlayerUseBomb_FromLevelController();
    size_t after = 0;
    for (Transform* t : game->enemyBulletsParent->children())
        after += t->gameObject->name.starts_with(EnemyTemplates::kDeltaBurst) && t->gameObject->activeSelf();
    EXPECT_EQ(after, pellets);
}

TEST_F(EnemyProjectiles, HomingBombSlantsTowardTheTankAndFlipsOnlyWhenItCrosses) {
    GameObject* bomb = Fire(EnemyTemplates::kHomingBomb, {0, 5, 0}, -90);
    Frames(1);
    auto* heading = bomb->GetComponent<EnemyHomingBombQuaternionGetter>();
    tank->transform->localPosition = {bomb->transform->position().x, -9.2f, 0};  // directly below
    // With no sideways distance to the tank there is no side to choose, and the bomb keeps the
    // slant it had, -45.
    EXPECT_FLOAT_EQ(heading->Get().z(), -45);
    tank->transform->localPosition = {3, -9.2f, 0};
    // The tank is now to the right, so the slant flips to +45. Rotation 0 corresponds to falling
    // straight down here, so +45 means down and to the right, as the velocity checks below
    // confirm.
    EXPECT_FLOAT_EQ(heading->Get().z(), 45);
    Seconds(1);
    EXPECT_GT(Velocity(bomb).x, 0);
    EXPECT_LT(Velocity(bomb).y, 0);
    // Told to stop chasing, it keeps its slant whatever the tank does.
    bomb->GetComponent<EnemyBulletController>()->StopChasingPlayer();
    float angle = bomb->transform->rotationZ();
    // Moves the tank across to the bomb's left, which would flip the slant if the bomb were still
    // chasing.
    tank->transform->localPosition = {-4, -9.2f, 0};
    Seconds(1);
    EXPECT_NEAR(bomb->transform->rotationZ(), angle, 1e-3);
}

TEST_F(EnemyProjectiles, MissileClimbsFirstAndNeverTurnsBelowItsHeightOrWhilePaused) {
    GameObject* missile = Fire(EnemyTemplates::kMissile, {2, -8, 0}, 0);
    // Fired at 0 but already pointing up: the start execution replaces the firing angle.
    EXPECT_NEAR(missile->transform->rotationZ(), 90, 1e-3);
    auto* condition = missile->GetComponent<EnemyMissileRotationConditionSystem>();
    Frames(1);
    EXPECT_GE(condition->y, game->playZone.bottom + condition->minHeight);
    EXPECT_LE(condition->y, game->playZone.bottom + condition->maxHeight);
    // Stops 0.1 short of the turning height so that the frame which crosses it is not judged as
    // still climbing. The three frames after the loop carry the missile over.
    while (missile->transform->position().y < condition->y - 0.1f) {
        EXPECT_NEAR(missile->transform->rotationZ(), 90, 1e-3);
        EXPECT_FALSE(condition->Result());
        Frames(1);
    }
    Frames(3);
    EXPECT_TRUE(condition->Result());
    Time::SetTimeScale(0);
    EXPECT_FALSE(condition->Result());
    // Time must run again before the next check, or the pause alone would make Result false and
    // the dead tank would prove nothing.
    Time::SetTimeScale(1);
    tank->playerState = PlayerController::PlayerState::DIE;
    EXPECT_FALSE(condition->Result());
}

TEST_F(EnemyProjectiles, HitsOnTheTankAreOrdinaryOrOutrightAndABigBombLandingKills) {
    // Starts 0.3 above the tank's centre, inside its box of half height 0.45, so two frames are
    // enough for the hit.
    GameObject* round =
        Fire(EnemyTemplates::kRoundBullet, tank->transform->position() + Vector3{0, 0.3f, 0}, -90);
    Frames(2);
    EXPECT_EQ(tank->ordinaryHits, 1);
    EXPECT_TRUE(Parked(round));
    // The tank's box ends at x = 0.75, far from this bomb at x = 4, so the kill counted comes from
    // the landing and not from contact.
    GameObject* big = Fire(EnemyTemplates::kBigBomb, {4, -9.3f, 0}, -90);  // lands beside the tank
    Seconds(1);
    EXPECT_EQ(tank->outrightKills, 1);
    EXPECT_TRUE(Parked(big));
}

TEST_F(EnemyProjectiles, ShotDownByHealthOrPassedThroughAndDyingOnceWhenForced) {
    GameObject* round = Fire(EnemyTemplates::kRoundBullet, {0, 5, 0}, -90);
    auto* r = round->GetComponent<EnemyBulletController>();
    EXPECT_FALSE(r->CanHitByBullets());
    r->PlayerBulletHit_FromPlayerBullets(1000);  // no health: nothing happens
    EXPECT_FALSE(Parked(round));
    GameObject* shell = Fire(EnemyTemplates::kTankShell, {0, 0, 0}, 90);
    auto* s = shell->GetComponent<EnemyBulletController>();
    EXPECT_TRUE(s->CanHitByBullets());
    s->PlayerBulletHit_FromPlayerBullets(1000);
    EXPECT_TRUE(Parked(shell));
    EXPECT_FALSE(InList(shell));
    ASSERT_TRUE(InList(round));
    r->ForceDieImediately();
    // The second call must have no effect; it may not reach the destroy code again, which would
    // log the message checked next.
    r->ForceDieImediately();
    EXPECT_FALSE(Logged("isDestroyed but still call DoDestroy"));
    EXPECT_FALSE(InList(round));
}

// Fired in the middle of the screen and left alone, every kind of projectile is gone in bounded time.
TEST_F(EnemyProjectiles, EveryProjectileLeavesOrDiesWithinItsLifeLimit) {
    tank->transform->localPosition = {40, -9.2f, 0};  // nothing to hit
    std::vector<GameObject*> shots;
    for (const char* name : EnemyTemplates::kProjectiles)
        for (float angle : {-90.f, 0.f, 90.f, 135.f}) shots.push_back(Fire(name, {0, 0, 0}, angle));
    // The round bullet's limit is applied to all kinds, with half a second of slack, so a
    // projectile that stays longer fails here.
    float limit = Templates::Find(EnemyTemplates::kRoundBullet).GetComponent<EnemyBulletReuse>()->maxLifeTime;
    Seconds(limit + 0.5f);
    for (GameObject* g : shots) {
        SCOPED_TRACE(g->name);
        EXPECT_FALSE(g->activeSelf());
    }
    // Also covers pellets released by bombs, which are not in shots.
    EXPECT_TRUE(level->enemyBulletControllers.empty());
}

TEST_F(EnemyProjectiles, ALightningBoltIsTiedToTheSatelliteThatFiredIt) {
    GameObject* satellite = scene->CreateGameObject("Satellite");
    satellite->transform->localPosition = {2, 6, 0};
    GameObject* bolt = Fire(EnemyTemplates::kSatelliteLightning, {2, 5, 0}, -90, satellite);
    auto* tether = bolt->GetComponent<EnemyLightningTether>();
    // The tether must find the satellite through the owner given to Fire; nothing else links the
    // two objects.
    EXPECT_EQ(tether->satelliteGetter->result.get(), satellite->transform);
}

TEST_F(EnemyProjectiles, EveryEnemyTheShippedDataNamesHasATemplateAndADescription) {
    ConfigAssets assets;
    ConfigData data;
    ASSERT_TRUE(ConfigAssets::ReadAll(assets));
    ASSERT_TRUE(ConfigData::Load(assets, data));
    EXPECT_TRUE(data.CheckEnemyTemplates(Templates::Exists));
    // Breaks one id in memory. Both messages below must appear for it, so the check has to go on
    // to the descriptions after finding the template missing.
    data.levelsJson.levels[0].waves[0].aircrafts[0].id = "Enemy-Nobody";
    EXPECT_FALSE(data.CheckEnemyTemplates(Templates::Exists));
    EXPECT_TRUE(Logged("no enemy template named \"Enemy-Nobody\""));
    EXPECT_TRUE(Logged("enemyDescriptions: no entry for \"Enemy-Nobody\""));
}
