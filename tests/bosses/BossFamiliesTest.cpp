#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/BossAirshipController.h"
#include "bosses/BossGroundBosses.h"
#include "bosses/BossGunWindUp.h"
#include "bosses/BossTestKit.h"
#include "bosses/BossWormController.h"
#include "components/ValueComponents.h"
#include "core/GameController.h"
#include "level/SpawnerController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class BossFamilies : public BossGame {
protected:
    // Plays a mission whose boss is `name` up to the moment the boss is in position.
    BossController* FightUntilReady(const std::string& name) { return UntilBossSpawned(name); }
    static float HealthOf(const Ref<BossPartController>& part) {
        return part ? part->takeDamageSystem->healthComponent->health : -1;
    }
};

TEST_F(BossFamilies, PartsGetTheTierHealthsTakeTheirOwnDamageAndFallSilent) {
    struct Case {
        const char* boss;
        std::vector<float> partHealths;  // as the bosses file gives them for tier 0
    } cases[] = {{"Boss-Helicopter", {550, 550}}, {"Boss-Ship", {650, 650, 900, 900}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        BossController* boss = FightUntilReady(c.boss);
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->defaultBossParts.size(), c.partHealths.size());
        for (size_t i = 0; i < c.partHealths.size(); ++i)
            EXPECT_FLOAT_EQ(HealthOf(boss->defaultBossParts[i]), c.partHealths[i]);
        float bodyHealth = boss->takeDamageSystem->healthComponent->health;

        // A bomb: 5 to each part and to the body.
        boss->PlayerUseBomb_FromLevelController();
        EXPECT_FLOAT_EQ(HealthOf(boss->defaultBossParts[0]), c.partHealths[0] - 5);
        EXPECT_FLOAT_EQ(boss->takeDamageSystem->healthComponent->health, bodyHealth - 5);
        Seconds(3.2f);

        // Shooting the first part down destroys it alone; its gun goes with it, the body is untouched.
        BossPartController* first = boss->defaultBossParts[0].get();
        Ref<SpawnerController> firstGun = first->spawner;
        first->PlayerBulletHit_FromPlayerBullet(100000);
        Frames(1);
        EXPECT_FALSE(boss->defaultBossParts[0]) << "destroyed";
        EXPECT_FALSE(firstGun);
        EXPECT_FLOAT_EQ(boss->takeDamageSystem->healthComponent->health, bodyHealth - 5);
        EXPECT_TRUE(boss->defaultBossParts[1]->spawner->isActivating) << "the other parts fight on";
        // The boss's gun switching skips the missing part.
        boss->DeactivateSpawnBullet();
        boss->ActivateSpawnBullet();
        EXPECT_TRUE(boss->defaultBossParts[1]->spawner->isActivating);
        gc->levelController->ForceQuit_GameController();
        Frames(2);
    }
}

// A tier's row sets how often every gun of the boss fires (its parts' guns too), and the worm's row its
// warning and how fast its head chases the tank: the second round of bosses can press harder in what
// they do, not only in how long they last.
TEST_F(BossFamilies, ATiersRowSetsHowOftenTheGunsFireAndHowTheWormAttacks) {
    auto periods = [&](const char* name) {
        std::vector<float> out;
        BossController* boss = FightUntilReady(name);
        EXPECT_NE(boss, nullptr);
        if (!boss) return out;
        std::vector<SpawnerController*> guns;
        boss->gameObject->GetComponentsInChildren(guns, true);
        for (SpawnerController* g : guns) out.push_back(g->spawningRate);
        gc->levelController->ForceQuit_GameController();
        Frames(2);
        return out;
    };
    for (const char* name : {"Boss-Helicopter", "Boss-Jumper"}) {
        SCOPED_TRACE(name);
        BossEachLevelJson& row = std::string(name) == "Boss-Helicopter"
                                     ? static_cast<BossEachLevelJson&>(gc->bossesJson.helicopter[0])
                                     : gc->bossesJson.jumper[0];
        row.fireRate = 1;
        std::vector<float> built = periods(name);
        row.fireRate = 2;
        std::vector<float> pressed = periods(name);
        ASSERT_GE(built.size(), 2u) << "the body's gun and the parts'";
        ASSERT_EQ(pressed.size(), built.size());
        for (size_t i = 0; i < built.size(); ++i) EXPECT_FLOAT_EQ(pressed[i], built[i] / 2) << "gun " << i;
    }
    // The final boss keeps its healths on its template; its row, when there is one, sets only its fire.
    {
        SCOPED_TRACE("Boss-Final");
        gc->bossesJson.final.clear();
        std::vector<float> built = periods("Boss-Final");
        gc->bossesJson.final = {BossFinalEachLevelJson{2}};
        std::vector<float> pressed = periods("Boss-Final");
        ASSERT_GE(built.size(), 4u) << "the guns of all three forms";
        ASSERT_EQ(pressed.size(), built.size());
        for (size_t i = 0; i < built.size(); ++i) EXPECT_FLOAT_EQ(pressed[i], built[i] / 2) << "gun " << i;
    }

    BossWormEachLevelJson& worm = gc->bossesJson.worm[0];
    worm.warningTime = 1.9f;
    worm.headChase = 0.3f;
    BossController* boss = FightUntilReady("Boss-Worm");
    auto* controller = dynamic_cast<BossWormController*>(boss);
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->delayJumpFX, 1.9f);
    EXPECT_FLOAT_EQ(controller->maxXVelocity, 0.3f);
}

TEST_F(BossFamilies, GunTankIsReadyFiveSecondsAfterItsFirstFrameAndTracksAsIfTheTankStoodTwoUnitsIn) {
    auto* gunTank = SpawnLoose<BossGunTankController>("Boss-GunTank");
    ASSERT_NE(gunTank, nullptr);
    Frames(1);
    Seconds(BossGunTankController::kReadyTime - 0.05f);
    EXPECT_FALSE(gunTank->isReady);
    EXPECT_FALSE(gunTank->collider->enabled());
    Seconds(0.1f);
    EXPECT_TRUE(gunTank->isReady);
    EXPECT_TRUE(gunTank->collider->enabled());
    const PlayZone& zone = gc->playZone;
    EXPECT_FLOAT_EQ(BossGunTankController::TargetPercent(zone.left),
                    BossGunTankController::TargetPercent(zone.left + 2));
    EXPECT_LT(BossGunTankController::TargetPercent(zone.left + 2),
              BossGunTankController::TargetPercent(zone.left + 3));
    // It keeps across from the tank: with the tank held at the left, it ends up on the left half.
    for (int i = 0; i < 12 * 60; ++i) {
        tank->transform->SetPosition({zone.left + 0.5f, zone.bottom + 1, 0});
        Frames(1);
    }
    EXPECT_LT(gunTank->transform->position().x, 0);
    EXPECT_NEAR(gunTank->transform->position().y, zone.bottom + gunTank->heightFromBottom, 1e-3f);
}

TEST_F(BossFamilies, GunTankCannonHoldsItsAimWhileItsGlowWindsUpAndFiresAlongThatLine) {
    auto* gunTank = SpawnLoose<BossGunTankController>("Boss-GunTank");
    ASSERT_NE(gunTank, nullptr);
    auto* windUp = gunTank->GetComponentInChildren<BossGunWindUp>();
    ASSERT_NE(windUp, nullptr);
    SpriteRenderer* glow = windUp->glow.get();
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->enabled()) << "no glow before the first wind-up";
    const PlayZone& zone = gc->playZone;
    tank->transform->SetPosition({0, zone.bottom + 1, 0});
    int frames = 0;
    for (; frames < 15 * 60 && !windUp->charging(); ++frames) Frames(1);
    ASSERT_TRUE(windUp->charging()) << "the cannon winds up within 15 s";
    const float held = windUp->transform->rotationZ();

    // The tank runs off during the wind-up: the cannon keeps its line while the glow comes up.
    tank->transform->SetPosition({zone.right - 0.5f, zone.bottom + 1, 0});
    Seconds(windUp->windUpTime * 0.6f);
    EXPECT_NEAR(windUp->transform->rotationZ(), held, 1e-3f);
    EXPECT_TRUE(glow->enabled());
    EXPECT_GT(glow->color.a, 0.4f);
    auto shells = [&] {
        std::vector<Rigidbody2D*> found;
        for (Transform* t : gc->enemyBulletsParent->children())
            if (t->gameObject->activeInHierarchy() &&
                t->gameObject->name.find("Cannon-Shell") != std::string::npos)
                found.push_back(t->gameObject->GetComponent<Rigidbody2D>());
        return found;
    };
    EXPECT_TRUE(shells().empty());

    // The fan leaves along the held line; the glow is out and the cannon turns after the tank again.
    Seconds(windUp->windUpTime * 0.5f);
    std::vector<Rigidbody2D*> fan = shells();
    ASSERT_EQ(fan.size(), 3u);
    float nearest = 1e9f;
    for (Rigidbody2D* body : fan) {
        Vector2 v = body->velocity();
        nearest = std::min(nearest, std::fabs(std::atan2(v.y, v.x) * 180.f / float(M_PI) - held));
    }
    EXPECT_LT(nearest, 1.f) << "the middle shell flies along the held aim";
    EXPECT_FALSE(windUp->charging());
    EXPECT_FALSE(glow->enabled());
    Seconds(0.5f);
    EXPECT_GT(windUp->transform->rotationZ(), held + 5)
        << "free again, it turns toward the tank on the right";
}

TEST_F(BossFamilies, ShipTurretsAimByWhereTheTankIsAcrossTheScreen) {
    BossController* ship = SpawnLoose("Boss-Ship");
    ASSERT_NE(ship, nullptr);
    auto* swing = ship->defaultBossParts[0]->GetComponent<BossShipGunRotationController>();
    ASSERT_NE(swing, nullptr);
    const PlayZone& zone = gc->playZone;
    tank->transform->SetPosition({zone.left, zone.bottom + 1, 0});
    EXPECT_FLOAT_EQ(swing->Angle(), swing->deltaLeftAngle);
    tank->transform->SetPosition({zone.right, zone.bottom + 1, 0});
    EXPECT_FLOAT_EQ(swing->Angle(), -swing->deltaRightAngle);
    tank->transform->SetPosition({0, zone.bottom + 1, 0});
    EXPECT_NEAR(swing->Angle(), (swing->deltaLeftAngle - swing->deltaRightAngle) / 2, 1e-4f);
    // Once in position the turrets swing there within 2.5 seconds.
    // The tank is held there: a real tank beyond its side limit would drive itself back in.
    for (int i = 0; i < int((5.2f + 2.6f) * 60); ++i) {
        tank->transform->SetPosition({zone.right, zone.bottom + 1, 0});
        Frames(1);
    }
    float z = swing->gunTransform->localEulerAngles.z;
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, -swing->deltaRightAngle, 1.f);
}

TEST_F(BossFamilies, AirshipFliesItsPatternWithGunsOffAndResumesByPhase) {
    auto* airship = SpawnLoose<BossAirshipController>("Boss-Airship");
    ASSERT_NE(airship, nullptr);
    Seconds(3.1f);
    ASSERT_TRUE(airship->isReady);
    EXPECT_TRUE(airship->missileActivate());
    EXPECT_TRUE(airship->missileSpawners[0]->isActivating);
    EXPECT_NEAR(airship->transform->position().x, airship->HoverLeft().x, 0.05f);

    // The tank dies: guns off, but the airship keeps to its timetable.
    airship->DeactivateSpawnBullet();
    EXPECT_FALSE(airship->missileSpawners[0]->isActivating);
    Seconds(airship->missileTime - 0.05f);  // the hover began as it came into position
    EXPECT_FALSE(airship->missileActivate()) << "the hover has ended";
    float startX = airship->transform->position().x;
    Seconds(airship->delayMove - 0.15f);
    EXPECT_NEAR(airship->transform->position().x, startX, 0.02f) << "the dive waits delayMove";
    Seconds(airship->moveTime1 + 0.2f);
    ASSERT_TRUE(airship->bombActivate()) << "crossing";
    EXPECT_FALSE(airship->bombSpawners[0]->isActivating) << "no bombs while the guns are off";

    // The next tank arrives mid-crossing: missiles stay off and the bombs wait for the next run.
    tank->playerState = PlayerController::PlayerState::ACTION;
    airship->TryActivateSpawnBullet_FromLevelController();
    EXPECT_FALSE(airship->bombSpawners[0]->isActivating);
    EXPECT_FALSE(airship->missileSpawners[0]->isActivating);
    Seconds(airship->moveTime2 + airship->moveTime1 + 0.2f);
    EXPECT_NEAR(airship->transform->position().x, airship->HoverRight().x, 0.05f);
    EXPECT_TRUE(airship->missileSpawners[0]->isActivating) << "hovering on the right: missiles again";
    Seconds(airship->missileTime + airship->delayMove + airship->moveTime1 + 0.2f);
    EXPECT_TRUE(airship->bombSpawners[0]->isActivating) << "the next run bombs";
}

}  // namespace
