/*
 * Checks how long effects live and how they leave: back to the pool, or destroyed for good. Small
 * templates with known particle or fade times are registered, taken and stepped to a few frames
 * before and after the expected end, often over several lives of one object. Counting the
 * Countdown components shows that a timer is kept and reused between lives. The last tests cover
 * smoke and dust, which read the backgrounds' speed through the game controller.
 */
#include <string>
#include <vector>

#include "fx/FXSprite_AutoPoolDestroy.h"
#include "fx/FX_AutoDestroy.h"
#include "fx/FX_AutoPoolDestroy.h"
#include "fx/FX_ManualPoolDestroy.h"
#include "fx/FxTestKit.h"
#include "fx/ParticleLifetime.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/Countdown.h"

using namespace fxtest;

namespace {
// The continuous rate is zero and looping is off, so particles come from the one burst entry and
// the system has a definite end.
ParticleSystem* AddParticles(GameObject& g, float lifetimeMin, float lifetimeMax, float duration) {
    auto* ps = g.AddComponent<ParticleSystem>();
    ps->main.startLifetime = {lifetimeMin, lifetimeMax};
    ps->main.duration = duration;
    ps->main.loop = false;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 5, 5, 1, 0.01f}};
    return ps;
}

// An explosion of two systems: 0.5 + 1.2 and 0.8 + 0.3 seconds, so 1.7 seconds in all.
Prefab Explosion() {
    return Templates::Register("TestExplosion", [](GameObject& root) {
        auto* fx = root.AddComponent<FX_AutoPoolDestroy>();
        GameObject* child = root.scene()->CreateGameObject("Smoke", root.transform);
        // The second system sits on a child object, so the effect has to work from its list and
        // not just from its own components.
        fx->particles = {AddParticles(root, 0.2f, 0.5f, 1.2f), AddParticles(*child, 0.8f, 0.8f, 0.3f)};
        fx->time = ParticleLifetime(fx->particles);
    });
}

int CountdownsOn(GameObject* g) {
    return int(g->GetComponents<Countdown>().size());
}

using LifetimeTest = FxTest;
}  // namespace

// The result is the largest sum of one system: 0.5 + 1.2 = 1.7 against 0.8 + 0.3 = 1.1. Adding the
// longest lifetime to the longest duration, taken from different systems, would give 2.0 and fail.
TEST_F(LifetimeTest, ParticleLifetimeIsTheLongestLifetimePlusDurationAndSkipsEmptyEntries) {
    GameObject* g = scene->CreateGameObject("Systems");
    ParticleSystem* a = AddParticles(*g, 0.2f, 0.5f, 1.2f);
    ParticleSystem* b = AddParticles(*g, 0.8f, 0.8f, 0.3f);
    // The empty entry stands in the middle, so the removal below must also keep the order of the
    // others.
    std::vector<Ref<ParticleSystem>> list{a, nullptr, b};
    EXPECT_FLOAT_EQ(ParticleLifetime(list), 1.7f);
    RemoveEmptyParticles(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), a);
    EXPECT_EQ(list[1].get(), b);
    EXPECT_EQ(ParticleLifetime({}), 0);
}

TEST_F(LifetimeTest, ExplosionReturnsAfterItsParticleLifetimeInEveryLife) {
    Prefab p = Explosion();
    for (int life = 0; life < 3; ++life) {
        GameObject* g = Take(p, {1, 2, 0});
        ASSERT_TRUE(g->activeSelf()) << "life " << life;
        // 1.7 s is 102 frames: the object must be active at frame 100 and parked at frame 103.
        Frames(FramesIn(1.7f) - 2);
        EXPECT_TRUE(g->activeSelf()) << "life " << life << " ended early";
        Frames(3);
        EXPECT_TRUE(IsParked(g)) << "life " << life << " did not end";
        EXPECT_EQ(Parked(p), 1);
        // One kept timer for every life.
        EXPECT_EQ(CountdownsOn(g), 1);
    }
}

// The time is left unset here; 0.5 s of lifetime plus 0.5 s of duration must give the same 1 s
// that a set time would.
TEST_F(LifetimeTest, ExplosionWithoutTimeWorksItOutFromItsParticles) {
    Prefab p = Templates::Register("TestExplosionNoTime", [](GameObject& root) {
        root.AddComponent<FX_AutoPoolDestroy>()->particles = {AddParticles(root, 0.5f, 0.5f, 0.5f)};
    });
    GameObject* g = Take(p);
    Frames(FramesIn(1) - 2);
    EXPECT_TRUE(g->activeSelf());
    Frames(3);
    EXPECT_TRUE(IsParked(g));
}

TEST_F(LifetimeTest, ForcedReturnParksAtOnceAndTheNextLifeIsWhole) {
    Prefab p = Explosion();
    GameObject* g = Take(p);
    // 60 of the 102 frames are used up. A timer that kept them would end the next life after 42
    // frames, long before the check at frame 100.
    Frames(FramesIn(1.0f));
    g->GetComponent<FX_AutoPoolDestroy>()->ForceDestroy();
    EXPECT_TRUE(IsParked(g));
    // Only the same object can show what its timer carried over.
    ASSERT_EQ(Take(p), g);
    Frames(FramesIn(1.7f) - 2);
    EXPECT_TRUE(g->activeSelf()) << "the stopped timer carried time over into the next life";
    Frames(3);
    EXPECT_TRUE(IsParked(g));
}

// The timer used to be made anew every life; a life returned early by another path left its timer
// behind, paused while parked, and it cut the next life short.
TEST_F(LifetimeTest, ManualPoolDestroyKeepsOneTimerAcrossEarlyReturns) {
    Prefab p = Templates::Register(
        "TestManualFx", [](GameObject& root) { root.AddComponent<FX_ManualPoolDestroy>()->time = 1; });
    GameObject* g = Take(p);
    Frames(FramesIn(0.6f));
    PoolManager::PoolDestroy(g);  // returned early, 0.4 s before its own timer
    // A leftover timer with 24 frames to go would park the object in the first of these lives,
    // well before frame 58.
    for (int life = 1; life <= 3; ++life) {
        ASSERT_EQ(Take(p), g);
        Frames(FramesIn(1) - 2);
        EXPECT_TRUE(g->activeSelf()) << "life " << life << " was cut short";
        Frames(3);
        EXPECT_TRUE(IsParked(g)) << "life " << life;
        // Taking the object again must restart the timer it has, not add another one.
        EXPECT_EQ(CountdownsOn(g), 1) << "life " << life;
    }
}

TEST_F(LifetimeTest, ManualPoolDestroyUsesTheCurrentTimeOfEachLife) {
    Prefab p = Templates::Register(
        "TestManualFxTime", [](GameObject& root) { root.AddComponent<FX_ManualPoolDestroy>()->time = 0.5f; });
    GameObject* g = Take(p);
    Frames(FramesIn(0.5f) + 1);
    ASSERT_TRUE(IsParked(g));
    // Changed while the object is parked. The next take must read the field again, or the kept
    // timer would still run for 0.5 s.
    g->GetComponent<FX_ManualPoolDestroy>()->time = 1.5f;
    Take(p);
    Frames(FramesIn(1.5f) - 2);
    EXPECT_TRUE(g->activeSelf());
    Frames(3);
    EXPECT_TRUE(IsParked(g));
}

// Half a second of delay and half a second of fade make a life of 60 frames; the samples fall at
// frames 27, 45 and 62, one in each phase and one after the end.
TEST_F(LifetimeTest, SpriteEffectHoldsThenFadesThenParksAndStartsOpaqueAgain) {
    Prefab p = Templates::Register("TestSpriteFx", [](GameObject& root) {
        auto* sr = root.AddComponent<SpriteRenderer>();
        auto* fx = root.AddComponent<FXSprite_AutoPoolDestroy>();
        fx->spriteRenderer = sr;
        fx->delayFade = 0.5f;
        fx->fadeOutTime = 0.5f;
    });
    for (int life = 0; life < 2; ++life) {
        GameObject* g = Take(p);
        auto* sr = g->GetComponent<SpriteRenderer>();
        EXPECT_FLOAT_EQ(sr->color.a, 1) << "life " << life;
        Frames(FramesIn(0.45f));
        EXPECT_FLOAT_EQ(sr->color.a, 1) << "faded during the delay, life " << life;
        Frames(FramesIn(0.3f));
        EXPECT_GT(sr->color.a, 0);
        EXPECT_LT(sr->color.a, 1) << "not fading, life " << life;
        Frames(FramesIn(0.25f) + 2);
        EXPECT_TRUE(IsParked(g)) << "life " << life;
        // The parked sprite stays transparent, so the next take has to set alpha back to 1, which
        // the first check of the second life proves.
        EXPECT_FLOAT_EQ(sr->color.a, 0);
    }
}

// Without a sprite there is nothing to fade, but the delay and fade times still add up to the
// life: 0.2 + 0.3 = 0.5 s. The gap is logged as soon as the object is taken.
TEST_F(LifetimeTest, SpriteEffectWithoutSpriteStillLeavesAfterItsTime) {
    Prefab p = Templates::Register("TestSpriteFxNoSprite", [](GameObject& root) {
        auto* fx = root.AddComponent<FXSprite_AutoPoolDestroy>();
        fx->delayFade = 0.2f;
        fx->fadeOutTime = 0.3f;
    });
    GameObject* g = Take(p);
    EXPECT_TRUE(Logged("Can't find spriteRenderer"));
    Frames(FramesIn(0.5f) + 2);
    EXPECT_TRUE(IsParked(g));
}

TEST_F(LifetimeTest, AutoDestroyRemovesTheObjectAfterItsParticlesAndReportsEmptyEntries) {
    GameObject* g = scene->CreateGameObject("Smoke");
    auto* fx = g->AddComponent<FX_AutoDestroy>();
    // Filled after the component was added but before its first frame. The empty entry is reported
    // and skipped, and the life is 0.6 + 0.4 = 1 s.
    fx->particles = {AddParticles(*g, 0.3f, 0.6f, 0.4f), nullptr};
    Ref<GameObject> ref(g);
    Frames(FramesIn(1.0f) - 2);
    // The object is destroyed and not parked, so the Ref is what tells its end.
    EXPECT_TRUE(ref);
    Frames(4);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Logged("Missing element: "));
}

// Smoke and ground dust follow the scrolling scenery: their sideways motion is the backgrounds speed
// times a fixed factor.
TEST_F(LifetimeTest, SmokeAndGroundDustDriftWithTheBackgrounds) {
    struct Case {
        float speed;
        float force;     // bomb smoke: x force of its first system
        float velocity;  // ground dust: x velocity of every system
    };
    // The force is -0.5 times the speed and the velocity -1.452 times, so a speed of 0.2 gives
    // -0.1 and -0.2904. Standing backgrounds give zero.
    for (Case c : {Case{1, -0.5f, -1.452f}, Case{0.2f, -0.1f, -0.2904f}, Case{0, 0, 0}}) {
        // Set before the new objects run their first frame, the one in which the drift is expected
        // to be worked out.
        game->backgroundController->speed = c.speed;
        GameObject* smoke = scene->CreateGameObject("BombSmoke");
        auto* s = smoke->AddComponent<BombSmokeFXController>();
        ParticleSystem* first = AddParticles(*smoke, 1, 1, 1);
        ParticleSystem* second = AddParticles(*smoke, 1, 1, 1);
        s->particles = {first, second};
        GameObject* dust = scene->CreateGameObject("HitGround");
        auto* d = dust->AddComponent<HitGroundFXController>();
        ParticleSystem* d1 = AddParticles(*dust, 1, 1, 1);
        ParticleSystem* d2 = AddParticles(*dust, 1, 1, 1);
        d->particles = {d1, d2};
        Frames(1);
        // Holds at speed 0 too: the module is switched on and its value is zero.
        EXPECT_TRUE(first->forceOverLifetime.enabled);
        EXPECT_FLOAT_EQ(first->forceOverLifetime.x.min, c.force) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(first->forceOverLifetime.x.max, c.force);
        EXPECT_FALSE(second->forceOverLifetime.enabled) << "only the first smoke system drifts";
        // Unlike the smoke, the dust drifts in all its systems.
        for (ParticleSystem* ps : {d1, d2}) {
            EXPECT_TRUE(ps->velocityOverLifetime.enabled);
            EXPECT_NEAR(ps->velocityOverLifetime.x.min, c.velocity, 1e-5f) << "speed " << c.speed;
        }
    }
}

TEST_F(LifetimeTest, SmokeWithoutBackgroundsIsLoggedAndLeftAsDesigned) {
    // Cleared before the smoke's first frame, so the controller finds no speed to read and must
    // leave the particle system alone.
    game->backgroundController = nullptr;
    GameObject* smoke = scene->CreateGameObject("BombSmoke");
    auto* s = smoke->AddComponent<BombSmokeFXController>();
    ParticleSystem* ps = AddParticles(*smoke, 1, 1, 1);
    s->particles = {ps};
    Frames(1);
    EXPECT_TRUE(Logged("Can't find backgroundController"));
    EXPECT_FALSE(ps->forceOverLifetime.enabled);
}
