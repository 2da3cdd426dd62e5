#include <gtest/gtest.h>

#include <vector>

#include "TankTestKit.h"
#include "core/BaseGameController.h"
#include "core/PlayZone.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyItemDropperController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/PlayerActivator.h"

using namespace tanktest;

namespace {
// A plane-sized enemy that counts the bullets that hit it; it flies at a constant velocity.
class Crosser : public NormalEnemyController {
public:
    int hits = 0;
    float firstHit = -1;
    void PlayerBulletHit_FromPlayerBullet(float) override {
        if (hits++ == 0) firstHit = Time::time();
    }
};

// The tank in play with the single-stick scheme, whose gun aims and fires by itself.
class AutoAim : public TankGame {
protected:
    void SetUp() override {
        TankGame::SetUp();
        stats->config.touchId = 3;
        tank->ManualStart();
        ASSERT_EQ(tank->currentControlId, 3);
        PlayToAction();
    }
    // An enemy listed in the level at `at` (world units over the tank's centre) flying at `velocity`.
    Crosser* Launch(Vector2 at, Vector2 velocity) {
        Vector3 t = tank->transform->position();
        GameObject* g = scene->CreateGameObject("Crosser");
        g->tag = "Enemy";
        g->transform->localPosition = {t.x + at.x, t.y + at.y, 0};
        auto* body = g->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.8f, 0.5f};
        auto* e = g->AddComponent<Crosser>();
        level->normalEnemyControllers.push_back(e);
        body->SetVelocity(velocity);
        return e;
    }
};
}  // namespace

// A plane crossing the sky at constant speed is hit: the gun points where it will be when the bullets
// get there, not where it is (aimed at where it is, every bullet passes behind it).
TEST_F(AutoAim, HitsACrossingTargetAtConstantSpeed) {
    struct Case {
        Vector2 at, velocity;
    } cases[] = {
        {{-6, 7}, {5, 0}},       // left to right, high
        {{6, 5}, {-6, 0}},       // right to left, lower and faster
        {{-5, 10}, {3, -2.5f}},  // diving across
        {{5, 4}, {-3.5f, 0.5f}}  // climbing across, low
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.at.x << "," << c.at.y << " at " << c.velocity.x << "," << c.velocity.y);
        Crosser* e = Launch(c.at, c.velocity);
        // Across the tank and 2 units beyond; the gun fires every 0.3 s.
        const float crossing = (std::fabs(c.at.x) + 2) / std::fabs(c.velocity.x);
        Seconds(crossing);
        EXPECT_GE(e->hits, int(crossing / 0.3f) / 2) << "at least every other volley hits";
        level->normalEnemyControllers.clear();
        e->gameObject->SetActive(false);
        Seconds(0.5f);
    }
}

// Of two planes the one a bullet reaches first is shot first, even when it is the farther one: the
// nearer one here climbs away almost as fast as a bullet.
TEST_F(AutoAim, ShootsFirstTheTargetItCanHitSoonest) {
    Crosser* fleeing = Launch({0.5f, 4}, {0, 14});
    Crosser* coming = Launch({-0.5f, 8}, {0, -2});
    Seconds(0.8f);
    ASSERT_GT(coming->hits, 0);
    EXPECT_TRUE(fleeing->hits == 0 || coming->firstHit < fleeing->firstHit);
}

// Nothing off the screen is aimed at: the gun neither turns nor fires for a plane still above it.
TEST_F(AutoAim, LeavesAloneWhatIsNotYetOnTheScreen) {
    const float above = BaseGameController::instance->playZone.top - tank->transform->position().y + 1;
    Crosser* e = Launch({2, above}, {0, 0});
    Seconds(0.5f);
    EXPECT_FALSE(PlayerActivator::CanShoot());
    e->transform->SetPosition(e->transform->position() + Vector3{0, -2, 0});
    Seconds(0.5f);
    EXPECT_TRUE(PlayerActivator::CanShoot()) << "fires once it is in view";
}

// The item carrier is shot once it has dropped its item at the middle of the screen, not before: shot
// down on its way in, the item would be lost with it.
TEST_F(AutoAim, ShootsTheItemCarrierOnlyOnceItHasDroppedItsItem) {
    for (bool fromLeft : {true, false}) {
        SCOPED_TRACE(fromLeft ? "from the left" : "from the right");
        const float side = fromLeft ? -1.f : 1.f;
        Vector3 t = tank->transform->position();
        GameObject* g = scene->CreateGameObject("Carrier");
        g->tag = "Enemy";
        g->transform->localPosition = {side * 2, t.y + 6, 0};
        g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        g->AddComponent<BoxCollider2D>()->size = {1.8f, 0.7f};
        auto* carrier = g->AddComponent<EnemyItemDropperController>();
        carrier->isSpawnedLeftSide = fromLeft;
        level->enemyDropper = carrier;
        Seconds(0.5f);
        EXPECT_FALSE(PlayerActivator::CanShoot()) << "still carrying its item";
        g->transform->SetPosition({-side * 2, t.y + 6, 0});
        Seconds(0.5f);
        EXPECT_TRUE(PlayerActivator::CanShoot()) << "past the middle";
        level->enemyDropper = nullptr;
        g->SetActive(false);
    }
}
