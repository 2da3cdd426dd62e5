/*
 * Checks the blimp boss's timed attack cycle, its bullets' speed rules and where its meteors
 * start. The fixture spawns the blimp on its own rather than through a mission, and the tests then
 * step simulated time and read the current state and the three weapons' switches. Times count from
 * the spawn, so a test must first let the move-in of about three seconds pass before it can expect
 * an attack.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/BossBlimpController.h"
#include "bosses/BossBlimpParts.h"
#include "bosses/BossTestKit.h"
#include "level/SpawnerController.h"
#include "platform/physics/Collider2D.h"

namespace {

using BlimpState = BossBlimpController::StateAction::State;

// The factor falls in a straight line, not by sine, from 1 at the horizontal to 0.3 straight up:
// 45 degrees is halfway, so 1 - 0.7 / 2 = 0.65. Angles wrap, so 450 answers as 90 does.
TEST(BossBlimpBullet, SpeedFactorSlowsUpwardShotsOnly) {
    struct Case {
        float angle, factor;
    } cases[] = {{90, 0.3f}, {45, 0.65f}, {135, 0.65f}, {0, 1}, {180, 1}, {270, 1}, {-90, 1}, {450, 0.3f}};
    for (const Case& c : cases)
        EXPECT_NEAR(BossBlimpBulletStartExecution::SpeedFactor(c.angle), c.factor, 1e-5f) << c.angle;
}

class BlimpFight : public BossGame {
protected:
    BossBlimpController* blimp = nullptr;
    void SetUp() override {
        BossGame::SetUp();
        blimp = SpawnLoose<BossBlimpController>("Boss-Blimp");
        ASSERT_NE(blimp, nullptr);
    }
    BlimpState state() { return blimp->currentState->state; }
    bool laserOn() { return blimp->laser->isActivating; }
};

TEST_F(BlimpFight, PushSpeedGrowsFromZeroAfterEveryReuseAndAZeroTimeAnswersFullSpeed) {
    Seconds(3.2f);  // in position, shooting
    GameObject* shot = nullptr;
    for (int i = 0; i < 120 && !shot; ++i) {
        Frames(1);
        // With no level the loop runs over an empty list, and the search falls back to the active
        // children of the bullets' parent.
        for (auto& b : level() ? level()->enemyBulletControllers : std::vector<Ref<EnemyBulletController>>{})
            if (b) shot = b->gameObject;
        if (!shot)
            for (Transform* t : gc->enemyBulletsParent->children())
                if (t->gameObject->activeSelf()) shot = t->gameObject;
    }
    ASSERT_NE(shot, nullptr) << "the gun fires once the blimp is in position";
    auto* push = shot->GetComponent<BossBlimpBulletSpeedGetter>();
    ASSERT_NE(push, nullptr);
    push->SetCountdown();
    EXPECT_FLOAT_EQ(push->Get(), 0) << "a reused bullet starts from rest";
    // The push grows linearly, so half the time gives half the base speed; the 5% margin absorbs
    // rounding to whole frames.
    Seconds(push->time / 2);
    EXPECT_NEAR(push->Get(), push->baseSpeed / 2, push->baseSpeed * 0.05f);
    // With both at zero, a plain elapsed-over-total ratio would be 0 / 0, which is NaN.
    push->time = 0;
    push->countdown = 0;
    EXPECT_FLOAT_EQ(push->Get(), push->baseSpeed);
    EXPECT_FALSE(std::isnan(push->Get()));
}

TEST_F(BlimpFight, EntersUnhittableThenCyclesItsAttacksInOrder) {
    Frames(1);  // the cycle is built on the first frame
    EXPECT_EQ(state(), BlimpState::_0_NOTHING);
    EXPECT_FALSE(blimp->collider->enabled());
    // With the frame above this makes 170 frames, about 2.83 s at 60 a second: just short of the
    // move-in's end.
    for (int f = 0; f < 169; ++f) {
        Frames(1);
        ASSERT_FLOAT_EQ(blimp->transform->position().z, 0);
    }
    EXPECT_FALSE(blimp->isReady);
    Seconds(0.2f);
    EXPECT_TRUE(blimp->collider->enabled());
    EXPECT_EQ(state(), BlimpState::_1_SHOOTING);
    EXPECT_TRUE(blimp->spawner->isActivating);
    // Each state lasts its time, then hands over to the next; the cycle closes on the bullets.
    struct Step {
        float time;
        BlimpState next;
    } steps[] = {{blimp->_1_shootTime, BlimpState::_2_WAITING_LASER},
                 {blimp->_2_waitLaserTime, BlimpState::_3_LASERING},
                 {blimp->_3_laserTime, BlimpState::_4_WAITING_METEOR},
                 {blimp->_4_waitMeteorTime, BlimpState::_5_METEORING},
                 {blimp->_5_meteorTime, BlimpState::_6_WAITING_END},
                 {blimp->_6_waitEndTime, BlimpState::_1_SHOOTING}};
    // The margin of 0.05 s is three frames, which also has to cover the part of the first state
    // that ran before counting began. The cap of 600 frames ends the wait if a state never
    // changes, so a state time of 10 s or more would need a higher cap.
    for (const Step& step : steps) {
        BlimpState from = state();
        int frames = 0;
        while (state() == from && frames < 600) {
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 60.f, step.time, 0.05f) << int(from);
        ASSERT_EQ(state(), step.next);
        // Each weapon runs in its own state alone, so all three must be off in the waiting states.
        EXPECT_EQ(blimp->spawner->isActivating, step.next == BlimpState::_1_SHOOTING);
        EXPECT_EQ(laserOn(), step.next == BlimpState::_3_LASERING);
        EXPECT_EQ(blimp->meteorSpawner->isActivating, step.next == BlimpState::_5_METEORING);
    }
}

TEST_F(BlimpFight, TankDeathDuringTheLaserStopsItAndTheNextTankMeetsBulletsFirst) {
    // Lands one second into the laser state.
    Seconds(3.2f + blimp->_1_shootTime + blimp->_2_waitLaserTime + 1);
    ASSERT_EQ(state(), BlimpState::_3_LASERING);
    blimp->DeactivateSpawnBullet();
    EXPECT_EQ(state(), BlimpState::_0_NOTHING);
    EXPECT_FALSE(laserOn());
    EXPECT_FALSE(blimp->laser->beamCollider->enabled());
    Seconds(10);
    EXPECT_EQ(state(), BlimpState::_0_NOTHING) << "the state timer is paused";
    // Set before the call below, because guns held off come back only while the tank is in action.
    tank->playerState = PlayerController::PlayerState::ACTION;  // the next tank acts
    blimp->TryActivateSpawnBullet_FromLevelController();
    EXPECT_EQ(state(), BlimpState::_1_SHOOTING);
}

TEST_F(BlimpFight, DeathParksTheCycleForGood) {
    Seconds(3.2f);
    blimp->BossDie();
    EXPECT_EQ(state(), BlimpState::_0_NOTHING);
    blimp->TryActivateSpawnBullet_FromLevelController();
    EXPECT_EQ(state(), BlimpState::_0_NOTHING);
}

TEST_F(BlimpFight, MeteorsNeverFallWithinTwoUnitsOfTheSides) {
    auto* place = blimp->meteorSpawner->GetComponent<BossBlimpMeteorPreSpawnerExecutor>();
    ASSERT_NE(place, nullptr);
    const PlayZone& zone = gc->playZone;
    // Repeated because the place can differ from call to call; the height stays one unit above the
    // zone's top.
    for (int i = 0; i < 300; ++i) {
        place->Execute();
        Vector3 p = place->spawner->position();
        ASSERT_GE(p.x, zone.left + 2);
        ASSERT_LE(p.x, zone.right - 2);
        ASSERT_FLOAT_EQ(p.y, zone.top + 1);
    }
}

}  // namespace
