/*
 * Runs particle systems through whole scene frames and checks their particle counts, positions and
 * play state after a known number of frames. A frame counts as 1/60 s throughout, so most expected
 * numbers follow from frames, rate and lifetime. Tests of emission mostly let the system start by
 * itself, while tests of motion keep it from playing, step one frame and emit by hand, so that
 * they know exactly which particles exist. Several tests seed the shared Random first to make
 * their draws repeatable.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneFixture.h"

namespace {
class ParticleTest : public SceneTest {
protected:
    // Leaves playOnAwake and the duration at their defaults, so the system starts without a call
    // to Play. A rate of 0 gives a system that emits through its bursts alone.
    ParticleSystem* Make(float rate, float lifetime) {
        GameObject* g = scene->CreateGameObject("Particles");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main.startLifetime = lifetime;
        ps->main.startSpeed = {1, 3};
        ps->main.startSize = 0.2f;
        ps->emission.rateOverTime = rate;
        return ps;
    }
    // Runs frames and records the particle count after each.
    std::vector<int> Counts(ParticleSystem* ps, int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            out.push_back(ps->particleCount());
        }
        return out;
    }
};

TEST_F(ParticleTest, RateOverTimeFillsToRateTimesLifetimeAndHoldsThere) {
    Random::InitState(7);
    auto* ps = Make(30, 1);  // half a particle per frame
    auto counts = Counts(ps, 150);
    // Index 29 is the count after frame 30: 30 frames at half a particle each make 15.
    EXPECT_EQ(counts[29], 15);
    EXPECT_EQ(counts[59], 30);
    // Steady state: one second of emission is alive, never more.
    for (int i = 70; i < 150; ++i) {
        // One particle either way is allowed, because a birth and a death that balance out may
        // land on neighbouring frames.
        EXPECT_GE(counts[size_t(i)], 29) << "frame " << i + 1;
        EXPECT_LE(counts[size_t(i)], 31) << "frame " << i + 1;
    }
}

TEST_F(ParticleTest, SameSeedReplaysExactlyAndAnotherSeedDoesNot) {
    // Each run destroys its system and steps a frame before it returns, so that no earlier system
    // is left drawing from the shared Random during the next run.
    auto run = [&](uint64_t seed) {
        Random::InitState(seed);
        auto* ps = Make(40, 2);
        ps->shape.shapeType = ParticleSystem::ShapeType::Circle;
        Frames(45);
        std::vector<float> xs;
        for (int i = 0; i < ps->particleCount(); ++i) xs.push_back(ps->ParticleWorldPosition(i).x);
        scene->Destroy(ps->gameObject);
        Frames(1);
        return xs;
    };
    auto a = run(11), b = run(11), c = run(12);
    ASSERT_FALSE(a.empty());
    // The comparison is exact on purpose: one seed has to give the same draws in the same order,
    // and so the same number of particles at identical positions.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, BurstsFireTheirCyclesAndRepeatEachLoop) {
    Random::InitState(3);
    // A lifetime of 10 s outlasts the test, so the count can only grow and each rise is a burst.
    auto* ps = Make(0, 10);
    ps->main.duration = 1;
    ps->main.maxParticles = 500;
    // 25 particles at 0 s, in three cycles 0.1 s (6 frames) apart: 25, 50, then 75.
    ps->emission.bursts = {{0, 25, 25, 3, 0.1f}};
    Frames(2);  // first tick: the burst at 0
    EXPECT_EQ(ps->particleCount(), 25);
    Frames(6);  // 0.1 s in: the second cycle
    EXPECT_EQ(ps->particleCount(), 50);
    Frames(6);
    EXPECT_EQ(ps->particleCount(), 75);
    Frames(30);  // no more within this loop
    EXPECT_EQ(ps->particleCount(), 75);
    Frames(17);  // the next loop starts at 1 s and fires its first cycle again
    // 61 frames have run, just past 1 s. The second cycle of this loop is not due until 1.1 s, so
    // a single burst is added.
    EXPECT_EQ(ps->particleCount(), 100);
}

TEST_F(ParticleTest, BurstCountIsDrawnWithinItsRange) {
    Random::InitState(5);
    auto* ps = Make(0, 10);
    // A loop of 0.1 s is 6 frames, so each pass below sees about one burst. Twenty passes of at
    // most 12 particles make 240, far below the cap of 2000, and none dies within the 2 s, so the
    // difference in count is what was emitted.
    ps->main.duration = 0.1f;
    ps->main.maxParticles = 2000;
    ps->emission.bursts = {{0, 3, 6, 1, 0.01f}};
    int previous = 0;
    for (int loop = 0; loop < 20; ++loop) {
        Frames(6);
        int added = ps->particleCount() - previous;
        previous = ps->particleCount();
        EXPECT_GE(added, 3);
        EXPECT_LE(added, 6 * 2);  // a frame may straddle two loop starts
    }
}

TEST_F(ParticleTest, StopLetsLiveParticlesRunOutAndAddsNoMore) {
    Random::InitState(1);
    auto* ps = Make(60, 0.5f);
    Frames(30);
    int live = ps->particleCount();
    // About 30 particles should be alive here; the check makes sure there is something to run out.
    ASSERT_GT(live, 20);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Frames(1);
    EXPECT_LE(ps->particleCount(), live);
    EXPECT_GT(ps->particleCount(), 0);
    // With the frame above this makes 32 frames since Stop, more than the 30 frames of a 0.5 s
    // lifetime, so even the youngest particle has expired.
    Frames(31);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, StopAndClearEmptyAtOnce) {
    auto* ps = Make(60, 5);
    Frames(20);
    ASSERT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Frames(20);
    EXPECT_GT(ps->particleCount(), 0);
    // Unlike the Stop above, Clear removes the particles but leaves the system playing.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, NonLoopingSystemEndsAfterItsDurationAndItsParticles) {
    // The particles live 0.3 s and the cycle lasts 0.5 s, which leaves a stretch with no particles
    // in a system that still plays. An empty system must not be taken for a finished one.
    auto* ps = Make(0, 0.3f);
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->emission.bursts = {{0, 10, 10, 1, 0.01f}};
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 10);
    Frames(23);  // 0.4 s: particles gone, the cycle still running
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    Frames(8);  // past 0.5 s
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    Frames(60);
    EXPECT_EQ(ps->particleCount(), 0);  // no second cycle
}

TEST_F(ParticleTest, ShorteningTheDurationWhilePlayingWrapsInsteadOfStalling) {
    auto* ps = Make(10, 1);
    ps->main.duration = 2;
    Frames(90);  // 1.5 s into the cycle
    // The cycle now stands at 1.5 s, beyond its new end. It has to come back inside the 0.5 s and
    // go on emitting.
    ps->main.duration = 0.5f;
    Frames(2);
    EXPECT_LT(ps->time(), 0.5f);
    EXPECT_TRUE(ps->isEmitting());
    ps->main.loop = false;
    ps->main.duration = 0.05f;  // barely past where the cycle is now
    // Wrapped by whole durations, 92 frames (1.53 s) leave about 0.03 s, so one more frame reaches
    // the new end at 0.05 s.
    Frames(1);
    EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleTest, CapacityCapsLiveParticles) {
    // Uncapped, half a second at this rate would give 2500 particles, and none dies within it, so
    // a count of 50 can only come from the cap.
    auto* ps = Make(5000, 5);
    ps->main.maxParticles = 50;
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(ParticleTest, ReactivatingTheObjectReplaysFromAClearStart) {
    auto* ps = Make(0, 10);
    // The long duration keeps the burst from repeating through a loop, so a second burst can only
    // come from the reactivation.
    ps->main.duration = 100;
    ps->emission.bursts = {{0, 8, 8, 1, 0.01f}};
    Frames(5);
    ASSERT_EQ(ps->particleCount(), 8);
    ps->gameObject->SetActive(false);
    Frames(5);
    ps->gameObject->SetActive(true);
    // Read before the next frame runs, so the old particles must be gone as soon as the object is
    // active again. If they survived, the count after that frame would be 16.
    EXPECT_EQ(ps->particleCount(), 0);  // the old burst does not linger at the new start
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 8);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeOffWaitsForPlay) {
    scene->BeginBuild();
    GameObject* g = scene->CreateGameObject("Quiet");
    auto* ps = g->AddComponent<ParticleSystem>();
    // Set before EndBuild, so the flag is already off when the build is completed.
    ps->main.playOnAwake = false;
    scene->EndBuild();
    Frames(10);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Frames(10);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PlayAndStopReachChildSystems) {
    scene->BeginBuild();
    GameObject* root = scene->CreateGameObject("Root");
    GameObject* child = scene->CreateGameObject("Child", root->transform);
    auto* a = root->AddComponent<ParticleSystem>();
    auto* b = child->AddComponent<ParticleSystem>();
    // Neither system starts by itself, so the child can only be playing because the call on the
    // root reached it.
    a->main.playOnAwake = b->main.playOnAwake = false;
    scene->EndBuild();
    a->Play();
    EXPECT_TRUE(b->isPlaying());
    a->Stop();
    EXPECT_FALSE(b->isPlaying());
    // Passing false keeps the call to this one system.
    a->Play(false);
    EXPECT_FALSE(b->isPlaying());
}

// Motion: one particle with no start speed under each influence, checked after one second.
struct MotionCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture locals of the test.
    void (*configure)(ParticleSystem&);
    float x, y;  // expected world position after 1 s
};

TEST_F(ParticleTest, GravityForceAndVelocityOverLifetimeMoveParticles) {
    // Gravity and force accelerate the particle, so it covers half the acceleration in one second:
    // 4 gives 2. A velocity over lifetime moves it directly: -3 gives -3.
    const MotionCase cases[] = {
        {"still", [](ParticleSystem&) {}, 0, 0},
        {"gravity", [](ParticleSystem& p) { p.main.gravityModifier = 1; }, 0, -9.81f / 2},
        {"force x",
         [](ParticleSystem& p) {
             p.forceOverLifetime.enabled = true;
             p.forceOverLifetime.x = 4;
         },
         2, 0},
        {"velocity y",
         [](ParticleSystem& p) {
             p.velocityOverLifetime.enabled = true;
             p.velocityOverLifetime.y = -3;
         },
         0, -3},
    };
    for (const MotionCase& c : cases) {
        scene->BeginBuild();
        GameObject* g = scene->CreateGameObject(c.name);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startSpeed = 0;
        ps->main.startLifetime = 5;
        // Without a shape or a start speed the particle begins at the emitter's origin, so its
        // position is purely the effect of the influence under test.
        ps->shape.enabled = false;
        c.configure(*ps);
        scene->EndBuild();
        Frames(1);
        ps->Emit(1);
        Frames(60);
        ASSERT_EQ(ps->particleCount(), 1) << c.name;
        Vector2 p = ps->ParticleWorldPosition(0);
        // Semi-implicit steps of 1/60 s land within a few percent of the exact motion.
        EXPECT_NEAR(p.x, c.x, 0.1f) << c.name;
        // Gravity comes closest to the limit: 60 steps add up to 9.81 * 61 / 120 = 4.99 against
        // the exact 4.905, an error of 0.08 where 0.1 is allowed. Longer steps or a stronger pull
        // would need a wider tolerance.
        EXPECT_NEAR(p.y, c.y, 0.1f) << c.name;
        scene->Destroy(g);
        Frames(1);
    }
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitterAndLocalOnesFollowIt) {
    for (auto space : {ParticleSystem::SimulationSpace::World, ParticleSystem::SimulationSpace::Local}) {
        scene->BeginBuild();
        GameObject* g = scene->CreateGameObject("Emitter");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startSpeed = 0;
        ps->main.startLifetime = 5;
        ps->main.simulationSpace = space;
        ps->shape.enabled = false;
        scene->EndBuild();
        Frames(1);
        ps->Emit(1);
        // The emitter moves after the particle is born at the origin. In world space the particle
        // stays there; in local space its position is read through the moved transform and becomes
        // (3, 1).
        g->transform->localPosition = {3, 1, 0};
        Frames(1);
        Vector2 p = ps->ParticleWorldPosition(0);
        if (space == ParticleSystem::SimulationSpace::World) {
            EXPECT_NEAR(p.x, 0, 1e-4f);
            EXPECT_NEAR(p.y, 0, 1e-4f);
        } else {
            EXPECT_NEAR(p.x, 3, 1e-4f);
            EXPECT_NEAR(p.y, 1, 1e-4f);
        }
        scene->Destroy(g);
        Frames(1);
    }
}

TEST_F(ParticleTest, ConeEmitsAlongTheObjectsRightWithinItsAngle) {
    Random::InitState(9);
    scene->BeginBuild();
    GameObject* g = scene->CreateGameObject("Cone");
    g->transform->localEulerAngles.z = 90;  // local +x points up
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startSpeed = 5;
    ps->main.startLifetime = 5;
    ps->main.maxParticles = 200;
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->shape.angle = 20;
    // With no radius the particles all leave from the origin, so the direction to a particle's
    // position is the direction it was emitted in.
    ps->shape.radius = 0;
    scene->EndBuild();
    Frames(1);
    ps->Emit(100);
    Frames(30);
    for (int i = 0; i < ps->particleCount(); ++i) {
        Vector2 p = ps->ParticleWorldPosition(i);
        float angle = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
        // The object's right points to 90 degrees and the cone opens 20 to either side, which
        // gives 70 to 110; the small margin is for rounding.
        EXPECT_GE(angle, 70 - 0.01f);
        EXPECT_LE(angle, 110 + 0.01f);
    }
}
}  // namespace
