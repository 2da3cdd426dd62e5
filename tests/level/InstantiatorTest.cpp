/*
 * Fires shots through the gun's instantiator and checks what comes back: whether the object is
 * pooled or cloned, its position, rotation, owner, velocity and parent. The tests share a gun
 * whose shots belong to a "Tank" object; each changes fields on gun.instantiator, calls
 * InstantiatePrefab, then inspects the returned object, the pool's queue or the Shots() record.
 * The last test starts the spawner instead, so that a missing prefab is met while the gun runs.
 */
#include <cmath>

#include "GunChainTestKit.h"
#include "components/BaseTransformGetter.h"
#include "components/BehaviourTestKit.h"

using namespace guntest;

namespace {

using behaviourtest::StartProbe;

class Instantiating : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        gun = MakeGun();
        tank = scene->CreateGameObject("Tank");
        // Set before a shot is made, because the tests compare the owner recorded for a shot, or
        // handed to its script, with this object.
        gun.instantiator->owner = tank;
    }
    Gun<> gun;
    GameObject* tank = nullptr;
};

TEST_F(Instantiating, PooledShotsComeBackForTheNextVolley) {
    GameObject* first = gun.instantiator->InstantiatePrefab({1, 2, 0}, Rotation::AboutZ(90));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "GunT_Bullet(Clone)");
    EXPECT_EQ(Shots()[0].owner, tank);
    PoolManager::PoolDestroy(first);
    GameObject* second = gun.instantiator->InstantiatePrefab({3, 4, 0}, Rotation::AboutZ(45));
    EXPECT_EQ(second, first);  // reused, not built again
    // The reused shot must take the second call's pose, x 3 and 45 degrees, not keep the 1 and 90
    // of its first use.
    EXPECT_FLOAT_EQ(second->transform->position().x, 3);
    EXPECT_NEAR(second->transform->rotationZ(), 45, 1e-4f);
    EXPECT_NE(pool->FindQueue("GunT_Bullet"), nullptr);
}

TEST_F(Instantiating, ClonedShotsAreNewObjectsOutsideThePool) {
    gun.instantiator->poolInstantiate = false;
    GameObject* a = gun.instantiator->InstantiatePrefab({}, Rotation::AboutZ(10));
    GameObject* b = gun.instantiator->InstantiatePrefab({}, Rotation::AboutZ(20));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NEAR(b->transform->rotationZ(), 20, 1e-4f);
    // The queue is looked up by the prefab's name, without "(Clone)". Finding none shows that
    // cloning bypassed the pool altogether.
    EXPECT_EQ(pool->FindQueue("GunT_Bullet"), nullptr);
    EXPECT_EQ(Shots().size(), 2u);
    EXPECT_EQ(Shots()[1].owner, tank);
}

TEST_F(Instantiating, OwnerReachesTheShotsScriptThroughItsStartHook) {
    Prefab rocket = Templates::Register("GunT_Rocket", [](GameObject& root) {
        root.AddComponent<PoolReuse>();
        auto* start = root.AddComponent<AutorunStartExecution>();
        // The hook calls the script it points to, here the probe, which keeps the owner it was
        // given and counts its calls.
        start->script = root.AddComponent<StartProbe>();
    });
    gun.instantiator->prefab = rocket;
    GameObject* shot = gun.instantiator->InstantiatePrefab({}, Rotation());
    ASSERT_NE(shot, nullptr);
    auto* probe = shot->GetComponent<StartProbe>();
    EXPECT_EQ(probe->owner, tank);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(Instantiating, StartingVelocityFollowsTheShotsRotation) {
    gun.instantiator->sendVelocity = true;
    gun.instantiator->sendVelocityMagnitude._float = 4;
    gun.instantiator->sendVelocityMagnitude._floatMax = 6;
    // The speed is now drawn between 4 and 6, so no single value can be expected. The loop
    // measures it from the velocity, checks the range, then uses it to check the direction: at 225
    // degrees a speed of 5 gives about -3.54 on both axes.
    gun.instantiator->sendVelocityMagnitude.random = true;
    for (float angle : {0.f, 90.f, 225.f}) {
        GameObject* shot = gun.instantiator->InstantiatePrefab({}, Rotation::AboutZ(angle));
        Vector2 v = shot->GetComponent<Rigidbody2D>()->velocity();
        float speed = std::sqrt(v.x * v.x + v.y * v.y);
        EXPECT_GE(speed, 4 - 1e-4f);
        EXPECT_LE(speed, 6 + 1e-4f);
        float rad = angle * Mathf::Deg2Rad;
        EXPECT_NEAR(v.x, std::cos(rad) * speed, 1e-4f) << angle;
        EXPECT_NEAR(v.y, std::sin(rad) * speed, 1e-4f) << angle;
    }
    gun.instantiator->sendVelocity = false;
    GameObject* still = gun.instantiator->InstantiatePrefab({}, Rotation::AboutZ(90));
    // At 90 degrees a launched shot would have its whole speed in y, so a zero there is enough to
    // show that nothing was sent.
    EXPECT_FLOAT_EQ(still->GetComponent<Rigidbody2D>()->velocity().y, 0);
}

// A mission whose enemies' bullets fly faster: the launched velocity grows, its direction stays.
TEST_F(Instantiating, SpeedScaleMultipliesTheLaunchedVelocity) {
    gun.instantiator->sendVelocity = true;
    gun.instantiator->sendVelocityMagnitude._float = 4;
    gun.instantiator->speedScale = 1.5f;
    GameObject* shot = gun.instantiator->InstantiatePrefab({}, Rotation::AboutZ(90));
    ASSERT_NE(shot, nullptr);
    Vector2 v = shot->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 0, 1e-4f);
    // 4 * 1.5 = 6, all of it along y at 90 degrees.
    EXPECT_NEAR(v.y, 6, 1e-4f);
}

TEST_F(Instantiating, ParentFromTheFieldOrTheGetter) {
    Transform* bullets = scene->CreateGameObject("Bullets")->transform;
    Transform* other = scene->CreateGameObject("Other")->transform;
    gun.instantiator->parentTransform = bullets;
    EXPECT_EQ(gun.instantiator->InstantiatePrefab({}, Rotation())->transform->parent(), bullets);

    auto* getter = gun.object->AddComponent<SceneTransformGetter>();
    getter->_transform = other;
    // parentTransform still holds bullets, so this also checks that the getter takes precedence
    // over the field.
    gun.instantiator->getByAGetter = true;
    gun.instantiator->parentTransformGetter = getter;
    EXPECT_EQ(gun.instantiator->InstantiatePrefab({}, Rotation())->transform->parent(), other);

    gun.instantiator->parentTransformGetter = nullptr;  // a missing getter: the scene root, logged
    EXPECT_EQ(gun.instantiator->InstantiatePrefab({}, Rotation())->transform->parent(), nullptr);
    EXPECT_TRUE(Logged("Can't find parentTransformGetter"));
}

TEST_F(Instantiating, NoPrefabCreatesNothingAndLogsOnce) {
    gun.instantiator->prefab = Prefab();
    gun.spawner->isActivating = true;
    gun.spawner->spawningRate = 0.1f;
    Run(1.f);
    EXPECT_TRUE(Shots().empty());
    int lines = 0;
    // The comparison adds 1 for a log line that contains the text, so a message repeated at a
    // later attempt within the second would fail the check.
    for (auto& l : logs) lines += l.find("Can't find prefab") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
