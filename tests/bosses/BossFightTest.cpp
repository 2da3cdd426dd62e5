#include <gtest/gtest.h>

#include <string>

#include "bosses/BossTestKit.h"
#include "components/ValueComponents.h"
#include "platform/physics/Collider2D.h"

namespace {

// Each boss fought through a real level to its end: the level warns of it and spawns it from the
// game's own template, the tier's health is written, the boss moves in unhittable, fires, takes the
// player's damage until it dies, runs its death sequence once and the mission is won.
class BossFight : public BossGame, public ::testing::WithParamInterface<const char*> {};

TEST_P(BossFight, IsFoughtToItsEndThroughTheLevel) {
    const std::string name = GetParam();
    StartMission(Level(1, {Wave(1, {{"Enemy-Fighter", 1}})}, name));
    ASSERT_TRUE(UntilFirstWave());
    for (int i = 0; i < 20 * 60 && level()->state != State::WARNING_BOSS_AND_SLOW_MAP; ++i) {
        KillAll();
        Frames(1);
    }
    ASSERT_EQ(level()->state, State::WARNING_BOSS_AND_SLOW_MAP);
    for (int i = 0; i < 5 * 60 && !LevelBoss(); ++i) Frames(1);
    BossController* boss = LevelBoss();
    ASSERT_NE(boss, nullptr) << name;
    ASSERT_EQ(dynamic_cast<standin::Boss*>(boss), nullptr) << "the game's own template";
    auto kind = BossesJson::KindOf(name);
    ASSERT_TRUE(kind.has_value());
    Health* health = boss->takeDamageSystem->healthComponent.get();
    ASSERT_NE(health, nullptr);
    float configured = health->health;
    EXPECT_GT(configured, 0);

    // Moving in: never hittable.
    while (!boss->isReady && level()->state == State::BOSS_COMING_IN) {
        ASSERT_FALSE(boss->collider->enabled()) << name << " hittable while moving in";
        Frames(1);
    }
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10)) << name;
    ASSERT_TRUE(boss->isReady);

    // The fight: the player deals steady damage; the boss fires back.
    int peakShots = 0;
    Ref<BossController> alive(boss);
    for (int f = 0; f < 120 * 60 && alive && !alive->isBossDieExecuted; ++f) {
        if (f % 6 == 0 && alive->collider->enabled())
            alive->PlayerBulletHit_FromPlayerBullet(configured / 150);
        peakShots = std::max(peakShots, level()->LiveEnemyBulletCount());
        Frames(1);
    }
    ASSERT_TRUE(alive && alive->isBossDieExecuted) << name << " did not die";
    EXPECT_GT(peakShots, 0) << name << " never fired";
    EXPECT_FALSE(alive->collider->enabled());
    alive->BossDie();  // once only: a second call changes nothing
    alive->PlayerBulletHit_FromPlayerBullet(configured);
    ASSERT_TRUE(Until(State::LEVEL_FINISHING, 6)) << name;
    Seconds(3 + gc->missionCompleteTime + 0.2f);
    EXPECT_EQ(gc->state, GameController::State::FINISHLEVEL) << name;
    EXPECT_EQ(hud->bossBarsHidden, 1);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFight,
                         ::testing::Values("Boss-Blimp", "Boss-GunTank", "Boss-Helicopter", "Boss-Ship",
                                           "Boss-Airship"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

}  // namespace

namespace {
INSTANTIATE_TEST_SUITE_P(MoreBosses, BossFight,
                         ::testing::Values("Boss-Wrecker", "Boss-Octopus", "Boss-Final"),
                         [](const auto& info) { return std::string(info.param).substr(5); });
}  // namespace
