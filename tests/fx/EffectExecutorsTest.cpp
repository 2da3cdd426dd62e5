/*
 * Checks where effect executors place sparks, whether these come from the pool or are plain
 * clones, and what is logged when a part is unset. Local helpers register a long-lived spark and
 * an emitter whose timers drive a position executor. A test sets up components, calls Execute or
 * takes an emitter, lets frames pass where timers matter, then reads lastPlaced, the log or the
 * number of sparks under the effects holder. The ray tests share a fixture; ground must be added
 * before Execute, because the ray is cast in that call.
 */
#include <string>
#include <vector>

#include "fx/FX_ManualPoolDestroy.h"
#include "fx/FxTestKit.h"
#include "fx/MultipleParticleFX_PoolReuse.h"
#include "fx/ParticleFXExecutor.h"
#include "fx/PlayParticleExecutor.h"
#include "fx/PoolDestroyExecutor.h"
#include "fx/RaycastFXExecutor.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

using namespace fxtest;

namespace {
// A pooled effect that records where it was placed; it lives long enough to be counted.
Prefab Spark(const std::string& name, float rotationZ = 0) {
    return Templates::Register(name, [rotationZ](GameObject& root) {
        root.AddComponent<FX_ManualPoolDestroy>()->time = 5;
        root.transform->localEulerAngles.z = rotationZ;
    });
}

// Every object of a pool's template that is in use under the effects holder.
int InUse(Transform* holder, const Prefab& p) {
    // Names must match in full, so "TestBlast1(Clone)" does not count for "TestBlast0". The active
    // check leaves out objects that are switched off but still hang under the holder.
    int n = 0;
    for (Transform* c : holder->children())
        n += c->gameObject->name == p.name() + "(Clone)" && c->gameObject->activeSelf();
    return n;
}

// A chain of blasts: an emitter taking `spark` effects through its position executor.
Prefab Emitter(const std::string& name, const Prefab& spark, float delta, float survivalTime,
               Vector2 offset) {
    return Templates::Register(name, [=](GameObject& root) {
        auto* emitter = root.AddComponent<MultipleParticleFX_PoolReuse>();
        auto* fx = root.AddComponent<ParticleFXPositionExecutor>();
        fx->fxPrefab = spark;
        // The emitter refers to an executor on its own root. A clone has to use the clone's
        // executor, which the offset test below checks by reading lastPlaced from the taken
        // object.
        emitter->positionFXExecutor = fx;
        emitter->delta = delta;
        emitter->survivalTime = survivalTime;
        emitter->direction.SetValue(offset);
    });
}

using EffectExecutorsTest = FxTest;
}  // namespace

// The spark is turned by 30 degrees and its owner by 90, so taking over or adding the owner's
// rotation would give 90 or 120 and fail.
TEST_F(EffectExecutorsTest, ParticleFXExecutorPlacesAtItsOwnPositionUnderTheEffectsHolder) {
    Prefab spark = Spark("TestSpark", 30);
    GameObject* owner = scene->CreateGameObject("Gun");
    owner->transform->localPosition = {2, 3, 0};
    owner->transform->localEulerAngles.z = 90;  // the executor's own rotation is not used
    auto* e = owner->AddComponent<ParticleFXExecutor>();
    e->fxPrefab = spark;
    e->Execute();
    GameObject* fx = e->lastPlaced();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform->parent(), game->fxParent);
    EXPECT_EQ(fx->transform->position(), (Vector3{2, 3, 0}));
    EXPECT_FLOAT_EQ(fx->transform->rotationZ(), 30) << "effects keep their template's rotation";
    EXPECT_NE(pool->FindQueue("TestSpark"), nullptr) << "pooled by default";

    // The offset is added along world axes: (2, 3) + (0, 1) gives (2, 4). Turned by the owner's 90
    // degrees it would point to -x and give (1, 3).
    e->translate = true;
    e->translateVector = {0, 1, 0};
    e->Execute();
    EXPECT_EQ(e->lastPlaced()->transform->position(), (Vector3{2, 4, 0}));
    EXPECT_EQ(InUse(game->fxParent, spark), 2);
}

TEST_F(EffectExecutorsTest, UnpooledEffectsAreClonesThatNeverEnterThePool) {
    Prefab spark = Spark("TestSparkClone");
    auto* e = scene->CreateGameObject("Emitter")->AddComponent<ParticleFXPositionExecutor>();
    e->fxPrefab = spark;
    e->poolInstantiate = false;
    e->Execute({1, 1, 0});
    ASSERT_NE(e->lastPlaced(), nullptr);
    EXPECT_EQ(e->lastPlaced()->name, "TestSparkClone(Clone)");
    EXPECT_EQ(e->lastPlaced()->transform->parent(), game->fxParent);
    EXPECT_EQ(pool->FindQueue("TestSparkClone"), nullptr);
}

// Both lines begin with the object's name, but the position executor signs as FXPositionExecutor,
// without the "Particle" of its class. Nothing is placed, so lastPlaced stays null.
TEST_F(EffectExecutorsTest, ExecutorsWithoutTemplateLogTheirOwnText) {
    auto* a = scene->CreateGameObject("Muzzle")->AddComponent<ParticleFXExecutor>();
    auto* b = scene->CreateGameObject("Impact")->AddComponent<ParticleFXPositionExecutor>();
    a->Execute();
    b->Execute({0, 0, 0});
    EXPECT_TRUE(Logged("Muzzle no fxprefab (ParticleFXExecutor)"));
    EXPECT_TRUE(Logged("Impact no fxprefab (FXPositionExecutor)"));
    EXPECT_EQ(a->lastPlaced(), nullptr);
    EXPECT_EQ(b->lastPlaced(), nullptr);
}

TEST_F(EffectExecutorsTest, WithoutEffectsHolderTheEffectGoesToTheRootReportedOnce) {
    // Cleared before the first Execute, so both calls run without a holder: each still places its
    // effect, but the second must not repeat the report.
    game->fxParent = nullptr;
    auto* e = scene->CreateGameObject("Impact")->AddComponent<ParticleFXPositionExecutor>();
    e->fxPrefab = Spark("TestSparkRoot");
    e->Execute({0, 0, 0});
    e->Execute({0, 0, 0});
    ASSERT_NE(e->lastPlaced(), nullptr);
    EXPECT_EQ(e->lastPlaced()->transform->parent(), nullptr);
    int reports = 0;
    for (auto& l : logs) reports += l.find("Can't find fxParent") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// The algorithm: spawn at once, then at every completion restart the spawn timer while `delta` is less
// than the time left. Where a count differs from a quick reading (0.3 / 1 s), the algorithm holds.
TEST_F(EffectExecutorsTest, EmitterSpawnsWhileMoreThanDeltaRemainsThenParks) {
    struct Case {
        float delta, survival;
        int spawns;
    };
    int id = 0;
    // Traced for 0.3 s over 1 s: spawns come at 0, 0.3, 0.6 and 0.9 s. With 0.7 and then 0.4 s
    // left the timer restarts; at 0.9 s only 0.1 s is left, so it stops at four. A delta of 2 s
    // exceeds the whole life, which leaves the first spawn alone.
    for (Case c : {Case{0.3f, 1, 4}, Case{0.4f, 1, 3}, Case{2, 1, 1}, Case{0.2f, 0.5f, 3}}) {
        // Each case gets its own template names, so neither its pool queues nor its InUse counts
        // mix with those of an earlier case.
        std::string suffix = std::to_string(id++);
        Prefab spark = Spark("TestBlast" + suffix);
        Prefab emitter = Emitter("TestEmitter" + suffix, spark, c.delta, c.survival, {0, 0.5f});
        for (int life = 0; life < 2; ++life) {
            // The first life's sparks are still in use when the second begins, so a life is
            // measured as a difference. This needs both lives to fit in a spark's 5 s: for a 1 s
            // emitter they take about 4 s, waits included.
            int before = InUse(game->fxParent, spark);
            GameObject* g = Take(emitter, {1, 1, 0});
            // The two waits bracket the end of life: two frames before it the emitter must still
            // be active, one frame after it must be parked.
            Frames(FramesIn(c.survival) - 2);
            EXPECT_TRUE(g->activeSelf()) << "delta " << c.delta << " life " << life;
            Frames(3);
            EXPECT_TRUE(IsParked(g)) << "delta " << c.delta << " life " << life;
            EXPECT_EQ(InUse(game->fxParent, spark) - before, c.spawns)
                << "delta " << c.delta << " survival " << c.survival << " life " << life;
            // Later frames spawn nothing more.
            int after = InUse(game->fxParent, spark);
            Frames(FramesIn(1));
            EXPECT_EQ(InUse(game->fxParent, spark), after);
        }
        // Spent sparks go back, so the next case starts clean.
        for (Transform* t : std::vector<Transform*>(game->fxParent->children()))
            PoolManager::PoolDestroy(t->gameObject);
    }
}

TEST_F(EffectExecutorsTest, EmitterSpawnsAtItsPositionPlusDirectionAndRunsItsExtraExecutor) {
    Prefab spark = Spark("TestOffsetBlast");
    Prefab emitter = Templates::Register("TestOffsetEmitter", [spark](GameObject& root) {
        auto* emitterReuse = root.AddComponent<MultipleParticleFX_PoolReuse>();
        auto* fx = root.AddComponent<ParticleFXPositionExecutor>();
        fx->fxPrefab = spark;
        emitterReuse->positionFXExecutor = fx;
        // A delta of 10 s does not fit in a life of 1 s, so the emitter spawns just once.
        emitterReuse->delta = 10;
        emitterReuse->survivalTime = 1;
        emitterReuse->direction.SetValue({0.5f, -1});
        // The extra executor places a second spark at its own position.
        auto* extra = root.AddComponent<ParticleFXExecutor>();
        extra->fxPrefab = spark;
        emitterReuse->extraExecutor = extra;
    });
    // No Frames call follows the take, so both sparks must be placed during it: (2, 3) + (0.5, -1)
    // = (2.5, 2) through the position executor, and the unshifted (2, 3) for the extra one.
    GameObject* g = Take(emitter, {2, 3, 0});
    auto* fx = g->GetComponent<ParticleFXPositionExecutor>();
    auto* extra = g->GetComponent<ParticleFXExecutor>();
    ASSERT_NE(fx->lastPlaced(), nullptr);
    EXPECT_EQ(fx->lastPlaced()->transform->position(), (Vector3{2.5f, 2, 0}));
    ASSERT_NE(extra->lastPlaced(), nullptr);
    EXPECT_EQ(extra->lastPlaced()->transform->position(), (Vector3{2, 3, 0}));
}

TEST_F(EffectExecutorsTest, EmitterWithoutPositionExecutorReportsAndStillLeaves) {
    Prefab emitter = Templates::Register("TestBareEmitter", [](GameObject& root) {
        auto* e = root.AddComponent<MultipleParticleFX_PoolReuse>();
        e->delta = 0.1f;
        e->survivalTime = 0.5f;
    });
    // With positionFXExecutor unset there is nothing to spawn through, yet the survival time must
    // still run out and park the emitter.
    GameObject* g = Take(emitter);
    Frames(FramesIn(0.5f) + 2);
    EXPECT_TRUE(IsParked(g));
    EXPECT_TRUE(Logged("Can't find positionFXExecutor"));
}

TEST_F(EffectExecutorsTest, PlayAndPoolDestroyExecutors) {
    GameObject* g = scene->CreateGameObject("Burst");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->Stop();  // it played when it was added to the active object
    auto* play = g->AddComponent<PlayParticleExecutor>();
    play->particle = ps;
    // Without this precondition the check after Execute would also pass for a system that had been
    // playing all along.
    ASSERT_FALSE(ps->isPlaying());
    play->Execute();
    EXPECT_TRUE(ps->isPlaying());

    Prefab spark = Spark("TestSparkDestroy");
    GameObject* fx = Take(spark);
    auto* destroy = scene->CreateGameObject("Destroyer")->AddComponent<PoolDestroyExecutor>();
    destroy->gameObjectToDestroy = fx;
    destroy->Execute();
    EXPECT_TRUE(IsParked(fx));
    EXPECT_EQ(Parked(spark), 1);

    auto* empty = scene->CreateGameObject("Empty")->AddComponent<PlayParticleExecutor>();
    empty->Execute();
    EXPECT_TRUE(Logged("Can't find particle"));
}

TEST_F(EffectExecutorsTest, ManualAngleGivesItsDirectionWith360StoredAsZero) {
    struct Case {
        float angle, stored;
        Vector2 direction;
    };
    auto* e = scene->CreateGameObject("Ray")->AddComponent<RaycastFXExecutor>();
    for (Case c : {Case{0, 0, {1, 0}}, Case{90, 90, {0, 1}}, Case{180, 180, {-1, 0}}, Case{360, 0, {1, 0}}}) {
        e->SetManualAngle(c.angle);
        EXPECT_FLOAT_EQ(e->manualAngle, c.stored);
        // Sine and cosine of a float angle miss zero slightly, by about 4e-8 for cos 90, so the
        // components are compared with a tolerance.
        EXPECT_NEAR(e->manualDirection.x, c.direction.x, 1e-6f) << c.angle;
        EXPECT_NEAR(e->manualDirection.y, c.direction.y, 1e-6f) << c.angle;
    }
}

// Sets up a laser at (0, 5) that casts from its own transform and hands a hit to a position
// executor on the same object. Tests add ground as they need it.
class RaycastFXTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        spark = Spark("TestGroundSpark");
        GameObject* laser = scene->CreateGameObject("Laser");
        laser->transform->localPosition = {0, 5, 0};
        ray = laser->AddComponent<RaycastFXExecutor>();
        ray->startRaycastTransform = laser->transform;
        fx = laser->AddComponent<ParticleFXPositionExecutor>();
        fx->fxPrefab = spark;
        ray->particleFXPositionExecutor = fx;
        ray->SetManualAngle(270);  // straight down
    }
    void Ground(float y) {
        // The box is 1 unit high and centred on y, so its top face lies at y + 0.5: Ground(1)
        // gives 1.5, which is 3.5 below the laser.
        GameObject* ground = scene->CreateGameObject("Ground");
        ground->transform->localPosition = {0, y, 0};
        ground->AddComponent<BoxCollider2D>()->size = {10, 1};
        ground->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        Frames(1);
    }
    Prefab spark;
    RaycastFXExecutor* ray = nullptr;
    ParticleFXPositionExecutor* fx = nullptr;
};

TEST_F(RaycastFXTest, AimedAtEmptySpaceLogsNotHitAndSpawnsNothing) {
    ray->Execute();
    EXPECT_TRUE(Logged("Not hit"));
    EXPECT_EQ(fx->lastPlaced(), nullptr);
    EXPECT_EQ(InUse(game->fxParent, spark), 0);
}

TEST_F(RaycastFXTest, AHitPlacesTheEffectAtTheHitPoint) {
    Ground(1);  // top face at y = 1.5
    ray->Execute();
    ASSERT_NE(fx->lastPlaced(), nullptr);
    Vector3 at = fx->lastPlaced()->transform->position();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.y, 1.5f, 1e-3f);
    EXPECT_EQ(at.z, 0);
}

TEST_F(RaycastFXTest, GroundBeyondTheDistanceIsNotHit) {
    Ground(-2);  // top face 6.5 below the start, past the default 5 units
    ray->Execute();
    EXPECT_TRUE(Logged("Not hit"));
    EXPECT_EQ(fx->lastPlaced(), nullptr);
}

TEST_F(RaycastFXTest, TheDirectionGetterWinsWhenAskedForAndIsKept) {
    struct Down : BaseDirectionGetter {
        Vector2 Get() override { return {0, -2}; }
    };
    Ground(1);
    ray->SetManualAngle(90);  // up: would miss
    ray->getDirectionByAGetter = true;
    ray->directionGetter = scene->CreateGameObject("Aim")->AddComponent<Down>();
    ray->Execute();
    EXPECT_NE(fx->lastPlaced(), nullptr);
    // The getter's vector is kept as it came, with length 2 and not normalised, while the hit
    // shows that it served as the ray's direction.
    EXPECT_EQ(ray->directionDebug, (Vector2{0, -2}));
}
