#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/BossTestKit.h"
#include "components/ValueComponents.h"
#include "platform/physics/Collider2D.h"

namespace {

// Bosses that kill the tank by touch, fought through a real level by a tank that keeps to the far side
// of the screen from the boss, as a player would: the level spawns the game's own template, the boss
// enters unhittable, takes the player's steady damage until it dies, its death sequence runs once and
// the mission is won.
class DodgeFight : public BossGame, public ::testing::WithParamInterface<const char*> {
protected:
    void Dodge(BossController* boss) {
        const PlayZone& zone = gc->playZone;
        float bx = boss->transform->position().x;
        float x = bx > 0 ? zone.left + 1.2f : zone.right - 1.2f;
        tank->transform->SetPosition({x, tank->transform->position().y, 0});
    }
};

TEST_P(DodgeFight, IsFoughtToItsEndThroughTheLevel) {
    const std::string name = GetParam();
    StartMission(Level(1, {Wave(1, {{"Enemy-Fighter", 1}})}, name));
    ASSERT_TRUE(UntilFirstWave());
    for (int i = 0; i < 20 * 60 && level()->state != State::WARNING_BOSS_AND_SLOW_MAP; ++i) {
        KillAll();
        Frames(1);
    }
    for (int i = 0; i < 5 * 60 && !LevelBoss(); ++i) Frames(1);
    BossController* boss = LevelBoss();
    ASSERT_NE(boss, nullptr) << name;
    float configured = boss->takeDamageSystem->healthComponent->health;
    while (!boss->isReady && level()->state == State::BOSS_COMING_IN) {
        ASSERT_FALSE(boss->collider->enabled()) << name << " hittable while moving in";
        Dodge(boss);
        Frames(1);
    }
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10)) << name;
    Ref<BossController> alive(boss);
    bool everHittable = false;
    for (int f = 0; f < 180 * 60 && alive && !alive->isBossDieExecuted; ++f) {
        Dodge(alive.get());
        bool hittable = alive->collider->enabled();
        everHittable |= hittable;
        if (f % 6 == 0 && hittable) alive->PlayerBulletHit_FromPlayerBullet(configured / 150);
        Frames(1);
    }
    ASSERT_TRUE(alive && alive->isBossDieExecuted) << name << " did not die";
    EXPECT_TRUE(everHittable);
    EXPECT_FALSE(alive->collider->enabled());
    ASSERT_TRUE(Until(State::LEVEL_FINISHING, 6)) << name;
    Seconds(3 + gc->missionCompleteTime + 0.2f);
    EXPECT_EQ(gc->state, GameController::State::FINISHLEVEL) << name;
}

INSTANTIATE_TEST_SUITE_P(Bosses, DodgeFight, ::testing::Values("Boss-Worm", "Boss-Jumper"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

}  // namespace
