/*
 * Checks how a gun turns spawn points into shots and muzzle effects. The tests enter at three
 * depths: Spawn() fires a volley at once, StartSpawn() or an active spawner goes through the
 * wind-up first, and SpawnFX() places just the effects. Bullets report their own start into one
 * static list, and the tests count and measure the shots there. The wind-up hooks write into a
 * list of their own, which shows the order in which they ran.
 */
#include <functional>
#include <string>
#include <vector>

#include "GunChainTestKit.h"

using namespace guntest;

namespace {

class Patterns : public GunTest {};

struct Expected {
    float dx, dy, angle;  // offset from the spawn point, aim in degrees
};

struct PatternCase {
    const char* name;
    float rotation;  // of the spawn point
    float initAngle;
    // Adds the pattern to the object and returns it as the base type, so different pattern classes
    // fit into one table.
    std::function<InstantiateTypeSingle*(GameObject*)> make;
    // In firing order, since shots are compared by index. An empty list expects no shot.
    std::vector<Expected> shots;
};

// The caller must name T, because a lambda gives the std::function parameter nothing to deduce it
// from. T also settles what `auto&` means in the table's lambdas.
template <class T>
std::function<InstantiateTypeSingle*(GameObject*)> Make(std::function<void(T&)> set) {
    return [set](GameObject* g) {
        T* p = g->AddComponent<T>();
        set(*p);
        return p;
    };
}

TEST_F(Patterns, EachPatternsAnglesAndOffsets) {
    const float h = 0.70710678f;
    // Fans spread evenly around the aim, 10 degrees between rays: at 90, three rays give 80, 90
    // and 100, and two give 85 and 95. The ring of 7 uses whole degrees, 360 / 7 = 51, so its last
    // shot is at 306 and the gap back to the first is 54. Parallel rays line up across the aim:
    // along x when aiming up, along y when aiming right.
    const PatternCase cases[] = {
        {"single follows the spawn rotation plus initAngle",
         30,
         10,
         Make<InstantiateTypeSingle>([](auto&) {}),
         {{0, 0, 40}}},
        {"single with a custom angle",
         30,
         10,
         Make<InstantiateTypeSingle>([](auto& p) {
             // The custom angle replaces the sum of the others: 200 is expected, not 200 + 30 + 10
             // = 240.
             p._customAngle = true;
             p.customAngle._float = 200;
         }),
         {{0, 0, 200}}},
        {"single ignoring the spawn rotation",
         30,
         10,
         Make<InstantiateTypeSingle>([](auto& p) { p.dontFollowSpawnRotation = true; }),
         {{0, 0, 10}}},
        {"ring of 4 from initAngle 45",
         0,
         45,
         Make<InstantiateTypeCircle>([](auto& p) {
             // The step is 360 / 4 = 90 degrees from 45. Each offset is the cosine and sine of the
             // shot's angle times the distance 1, hence plus or minus h.
             p.directions = 4;
             p.distance = 1;
         }),
         {{h, h, 45}, {-h, h, 135}, {-h, -h, 225}, {h, -h, 315}}},
        {"ring of 7 steps by whole degrees",
         0,
         0,
         Make<InstantiateTypeCircle>([](auto& p) { p.directions = 7; }),
         {{0, 0, 0}, {0, 0, 51}, {0, 0, 102}, {0, 0, 153}, {0, 0, 204}, {0, 0, 255}, {0, 0, 306}}},
        {"ring turned with the spawn point",
         90,
         0,
         Make<InstantiateTypeCircle>([](auto& p) {
             // Two directions start at the spawn point's 90 degrees: 90 puts a shot at (0, 2) and
             // 270 at (0, -2).
             p.directions = 2;
             p.distance = 2;
             p.followInitialTransformDirection = true;
         }),
         {{0, 2, 90}, {0, -2, 270}}},
        {"ring ignores the spawn rotation unless told",
         90,
         0,
         Make<InstantiateTypeCircle>([](auto& p) { p.directions = 2; }),
         {{0, 0, 0}, {0, 0, 180}}},
        {"ring of no directions", 0, 0, Make<InstantiateTypeCircle>([](auto& p) { p.directions = 0; }), {}},
        {"fan of 3 aimed up",
         90,
         0,
         Make<InstantiateTypeMultirays>([](auto& p) { p.rays = 3; }),
         {{0, 0, 80}, {0, 0, 90}, {0, 0, 100}}},
        {"fan of 2 aimed up", 90, 0, Make<InstantiateTypeMultirays>([](auto&) {}), {{0, 0, 85}, {0, 0, 95}}},
        {"fan of 1 shoots straight, turned by initAngle",
         90,
         15,
         Make<InstantiateTypeMultirays>([](auto& p) { p.rays = 1; }),
         {{0, 0, 105}}},
        {"fan of no rays", 90, 0, Make<InstantiateTypeMultirays>([](auto& p) { p.rays = 0; }), {}},
        {"parallel 3 across an upward aim, initAngle unused",
         90,
         40,
         Make<InstantiateTypeParallelrays>([](auto& p) { p.rays = 3; }),
         {{0.3f, 0, 90}, {0, 0, 90}, {-0.3f, 0, 90}}},
        {"parallel 2 across a rightward aim",
         0,
         0,
         Make<InstantiateTypeParallelrays>([](auto& p) { p.distanceBetweenRays = 1; }),
         {{0, -0.5f, 0}, {0, 0.5f, 0}}},
        {"parallel 1 on the point",
         0,
         0,
         Make<InstantiateTypeParallelrays>([](auto& p) { p.rays = 1; }),
         {{0, 0, 0}}},
        {"parallel of no rays", 0, 0, Make<InstantiateTypeParallelrays>([](auto& p) { p.rays = -1; }), {}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        Shots().clear();
        GameObject* g = scene->CreateGameObject(c.name);
        // Away from the origin, so a pattern that ignored the position of its spawn point would
        // fail.
        g->transform->localPosition = {1, 2, 0};
        g->transform->localEulerAngles.z = c.rotation;
        InstantiateTypeSingle* pattern = c.make(g);
        Instantiator* instantiator = g->AddComponent<Instantiator>();
        instantiator->prefab = bullet;
        pattern->instantiator = instantiator;
        pattern->initAngle = c.initAngle;
        // No frame runs between building and firing, so the links and angles must all be set
        // before this call.
        pattern->Spawn();
        // Fatal, because the loop below indexes the recorded shots by the expected count.
        ASSERT_EQ(Shots().size(), c.shots.size());
        for (size_t i = 0; i < c.shots.size(); ++i) {
            const Shot& s = Shots()[i];
            EXPECT_NEAR(s.position.x, 1 + c.shots[i].dx, 1e-4f) << "shot " << i;
            EXPECT_NEAR(s.position.y, 2 + c.shots[i].dy, 1e-4f) << "shot " << i;
            // Compares by the shortest turn, so -45 and 315 count as the same aim.
            EXPECT_NEAR(Mathf::DeltaAngle(s.angle, c.shots[i].angle), 0, 1e-3f) << "shot " << i;
        }
    }
}

TEST_F(Patterns, OneVolleyPerLiveSpawnPoint) {
    Gun<InstantiateTypeMultirays> gun = MakeGun<InstantiateTypeMultirays>();
    GameObject* left = scene->CreateGameObject("Left", gun.object->transform);
    GameObject* right = scene->CreateGameObject("Right", gun.object->transform);
    GameObject* gone = scene->CreateGameObject("Gone", gun.object->transform);
    left->transform->localPosition = {-1, 0, 0};
    right->transform->localPosition = {1, 0, 0};
    // The point to be destroyed sits in the middle, so the test also shows that the points after
    // it still fire.
    gun.pattern->spawnTransforms = {left->transform, gone->transform, right->transform};
    scene->Destroy(gone);
    Frames(1);
    gun.pattern->Spawn();
    // Two live points times the fan's default of two rays.
    ASSERT_EQ(Shots().size(), 4u);
    EXPECT_FLOAT_EQ(Shots()[0].position.x, -1);
    EXPECT_FLOAT_EQ(Shots()[1].position.x, -1);
    EXPECT_FLOAT_EQ(Shots()[2].position.x, 1);
    EXPECT_FLOAT_EQ(Shots()[3].position.x, 1);
}

class WindUp : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        // Comes first because Recorder() adds its hooks to gun.object.
        gun = MakeGun();
        gun.spawner->isActivating = true;
        // Long enough to keep a second burst out of the one-second runs below.
        gun.spawner->spawningRate = 10;
        gun.spawner->initialSameAsRate = false;  // the first burst at once
        gun.pattern->delayShoot = 0.5f;
        gun.pattern->preDelayExecute = Recorder("preDelay");
        gun.pattern->preShootExecute = Recorder("preShoot");
        gun.pattern->cancelShootExecute = Recorder("cancel");
    }
    Step* Recorder(const std::string& id) {
        Step* s = gun.object->AddComponent<Step>();
        // The hooks share one list, so a test can check their order as well as their number.
        s->steps = &steps;
        s->id = id;
        return s;
    }
    Gun<> gun;
    std::vector<std::string> steps;
};

TEST_F(WindUp, AScheduledVolleyFiresAfterItsDelay) {
    Frames(1);
    float scheduled = Time::time();
    EXPECT_EQ(steps, std::vector<std::string>{"preDelay"});
    EXPECT_EQ(gun.pattern->bulletsSpawning.size(), 1u);
    Run(1.f);
    ASSERT_EQ(Shots().size(), 1u);
    // Shots can start only on a frame, so the delay may be off by up to one.
    EXPECT_NEAR(Shots()[0].time - scheduled, 0.5f, kFrame + 1e-4f);
    EXPECT_EQ(steps, (std::vector<std::string>{"preDelay", "preShoot"}));
    EXPECT_TRUE(gun.pattern->bulletsSpawning.empty());
}

TEST_F(WindUp, SeveralDueVolleysFireInOneFrameInOrder) {
    // Keeps the spawner from adding a volley of its own to the list set below.
    gun.spawner->isActivating = false;
    Frames(1);
    // The entries are seconds left. One frame takes off about 0.0167, so 0.01 and 0.005 fall due
    // and 0.3 drops to about 0.283. The due ones stand on both sides of the waiting one, so
    // removing them must not skip an entry.
    gun.pattern->bulletsSpawning = {0.01f, 0.3f, 0.005f};
    Frames(1);
    EXPECT_EQ(Shots().size(), 2u);
    EXPECT_EQ(gun.pattern->bulletsSpawning.size(), 1u);
    EXPECT_NEAR(gun.pattern->bulletsSpawning[0], 0.3f - kFrame, 1e-5f);
}

TEST_F(WindUp, SwitchingOffBeforeTheShotCancelsItOnce) {
    Frames(1);
    ASSERT_EQ(gun.pattern->bulletsSpawning.size(), 1u);
    gun.spawner->Deactivate();
    gun.spawner->Deactivate();  // nothing left to cancel
    // Twice the delay, enough for a volley that was not cancelled to show up.
    Run(1.f);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(steps, (std::vector<std::string>{"preDelay", "cancel"}));
}

TEST_F(WindUp, WithoutAWindUpTheVolleyFiresAsItIsScheduled) {
    gun.pattern->delayShoot = 0;
    gun.spawner->isActivating = false;
    Frames(1);
    gun.pattern->StartSpawn();
    // No frame has run since StartSpawn(), so the shot was fired inside that call. The preDelay
    // hook runs even with no delay.
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_EQ(steps, (std::vector<std::string>{"preDelay", "preShoot"}));
}

class Muzzle : public GunTest {
protected:
    int EffectsUnder(Transform* parent) {
        int n = 0;
        // Matches the start of the name, so an instance with something added after the template's
        // name still counts.
        for (Transform* c : parent->children()) n += c->gameObject->name.rfind("GunT_Muzzle", 0) == 0;
        return n;
    }
};

TEST_F(Muzzle, EffectsAtTheFirstOrEverySpawnPointUnderTheChosenParent) {
    struct Case {
        const char* name;
        bool eachTransform, inThisTransform, pool;
        int expected;
    };
    const Case cases[] = {
        {"first point, effects holder, pooled", false, false, true, 1},
        {"every point, effects holder, cloned", true, false, false, 2},
        {"every point, under the gun", true, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the pool manager and the effects holder anew for each row, so effects and queues
        // of the row before are not counted. The gun has to be made after it.
        SetUp();
        Gun<> gun = MakeGun();
        GameObject* a = scene->CreateGameObject("A", gun.object->transform);
        GameObject* b = scene->CreateGameObject("B", gun.object->transform);
        a->transform->localPosition = {-1, 0, 0};
        b->transform->localPosition = {1, 0, 0};
        gun.pattern->spawnTransforms = {a->transform, b->transform};
        gun.pattern->spawnFXPrefab = muzzle;
        gun.pattern->spawnFXEachTransform = c.eachTransform;
        gun.pattern->spawnFXInThisTransform = c.inThisTransform;
        gun.pattern->poolInstantiate = c.pool;
        gun.pattern->SpawnFX();
        Transform* parent = c.inThisTransform ? gun.object->transform : game->fxParent;
        EXPECT_EQ(EffectsUnder(parent), c.expected);
        Transform* first = nullptr;
        for (Transform* t : parent->children())
            if (t->gameObject->name.rfind("GunT_Muzzle", 0) == 0) {
                first = t;
                break;
            }
        ASSERT_NE(first, nullptr);
        // Read in world space, so the same value holds under the gun and under the effects holder.
        EXPECT_FLOAT_EQ(first->position().x, -1);
        EXPECT_NEAR(first->rotationZ(), 33, 1e-4f);                    // the effect keeps its own rotation
        EXPECT_EQ(pool->FindQueue("GunT_Muzzle") != nullptr, c.pool);  // pooled, or cloned past the pool
        TearDown();
    }
}

TEST_F(Muzzle, ParallelRaysCanGiveEveryRayItsEffect) {
    // Turned to aim up, which lays the three rays along x, where the checks below read them.
    Gun<InstantiateTypeParallelrays> gun = MakeGun<InstantiateTypeParallelrays>({0, 0, 0}, 90);
    gun.pattern->rays = 3;
    gun.pattern->spawnFXPrefab = muzzle;
    gun.pattern->spawnFXEachRay = true;
    gun.pattern->SpawnFX();
    ASSERT_EQ(EffectsUnder(game->fxParent), 3);
    std::vector<float> xs;
    for (Transform* t : game->fxParent->children()) xs.push_back(t->position().x);
    EXPECT_NEAR(xs[0], 0.3f, 1e-4f);
    EXPECT_NEAR(xs[1], 0, 1e-4f);
    EXPECT_NEAR(xs[2], -0.3f, 1e-4f);

    gun.pattern->spawnFXEachRay = false;
    gun.pattern->SpawnFX();
    // The three earlier effects are still there, and the volley without the flag adds a single
    // one.
    EXPECT_EQ(EffectsUnder(game->fxParent), 4);
}

TEST_F(Muzzle, NoEffectWithoutATemplate) {
    Gun<> gun = MakeGun();
    gun.pattern->SpawnFX();
    EXPECT_EQ(game->fxParent->childCount(), 0);
    // A gun without an effect is a normal setup, so nothing is placed and no error is logged.
    EXPECT_FALSE(Logged("Can't find"));
}

}  // namespace
