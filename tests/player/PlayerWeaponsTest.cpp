/*
 * Runs the tank's weapons inside the full game scene and checks where shots go, whom they hit and
 * how much damage arrives. Projectile tests launch a pooled template with Fire(), while the gun
 * and player laser tests wait for the tank to act and then feed the right stick. Homing weapons
 * get their targets from a list the test fills, so what a weapon can seek is kept apart from what
 * it can touch. Time moves in whole frames, 60 to the second in Seconds(), so damage values and
 * targets are set before the frames that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TankTestKit.h"
#include "audio/AudioManager.h"
#include "audio/LoopingSound.h"
#include "audio/Sound.h"
#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "content/GameLayers.h"
#include "content/PlayerTemplates.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "level/InstantiateTypes.h"
#include "platform/Random.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "player/LaserController.h"
#include "player/PlayerActivator.h"
#include "player/PlayerStat.h"
#include "player/PlayerWeapons.h"
#include "pool/PoolManager.h"

using namespace tanktest;

namespace {
// An enemy that counts the hits it takes and their damage.
class Dummy : public NormalEnemyController {
public:
    int hits = 0;
    float damage = 0;
    // Bullets, missiles, lightning and the beam all land here. The base version is not called, so
    // a hit takes nothing from the dummy and it can be struck again.
    void PlayerBulletHit_FromPlayerBullet(float d) override {
        ++hits;
        damage += d;
    }
};

// Answers the homing weapons from a fixed list of dummies.
class ListFinder : public LevelUtility {
public:
    std::vector<Transform*> targets;
    // Returns null for an empty list and keeps the earlier entry on a tie. Nothing else filters
    // the list, so a missile that ignores a target below it does so by its own rule.
    Transform* FindNearestCanDamageEnemyButTankTransform(Vector3 from) override {
        Transform* best = nullptr;
        for (Transform* t : targets)
            if (!best || (t->position() - from).magnitude() < (best->position() - from).magnitude()) best = t;
        return best;
    }
    // Returns null when current is the only target, which leaves lightning with nowhere to jump.
    // With two targets the answer is certain: the other one.
    Transform* FindRandomDifferentCanDamageEnemyTransform(Transform* current) override {
        std::vector<Transform*> others;
        for (Transform* t : targets)
            if (t != current) others.push_back(t);
        // Range has to leave out its upper bound here: with two candidates it may give 0 or 1, as
        // 2 would index past the end.
        return others.empty() ? nullptr : others[size_t(Random::Range(0, int(others.size())))];
    }
};

// A test body starts while the tank is still making its entry. Fire() works at once, but tests of
// the tank's own gun or laser first wait 7.6 s, just past the 4 + 2 + 1.5 = 7.5 s the entry takes.
class TankWeapons : public TankGame {
protected:
    void SetUp() override {
        TankGame::SetUp();
        Play();
        // Play() creates the level, so the finder can only be attached after it. The scene owns
        // the finder; the fixture just keeps a pointer.
        finder = level->gameObject->AddComponent<ListFinder>();
        level->levelUtility = finder;
    }
    // The position is the centre of the box: at the default height of 0.5, a dummy at y = 4 covers
    // 3.75 to 4.25. The kinematic body keeps gravity from moving it, and the trigger box reports
    // contacts without blocking.
    Dummy* AddDummy(Vector3 at, const char* tag = "Enemy", Vector2 size = {0.8f, 0.5f}) {
        GameObject* g = scene->CreateGameObject("Dummy");
        g->tag = tag;
        g->transform->localPosition = at;
        g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = size;
        return g->AddComponent<Dummy>();
    }
    // Bypasses the gun, so aim, fan and fire rate play no part. Execute is given the tank after
    // the pool has placed the projectile; a template without a start component skips that step.
    GameObject* Fire(const char* projectile, Vector3 at, float angle) {
        GameObject* g =
            PoolManager::PoolInstantiate(Templates::Find(projectile), at, angle, gc->cloneObjectsParent);
        if (auto* start = g->GetComponent<BaseStartExecution>()) start->Execute(tank->gameObject);
        return g;
    }
    ListFinder* finder = nullptr;
};
}  // namespace

TEST_F(TankWeapons, TheGunFiresAFanAroundItsAimOnlyWhileThePlayerAims) {
    stats->tempProgress.bulletRaysLevel = 2;  // three rays
    PlayerStat::UpdateTankStat();
    ASSERT_EQ(tank->gunPattern->rays, 3);
    Seconds(7.6f);
    std::vector<float> angles;
    // Sorting keeps the middle ray in the middle even with several volleys in flight: two volleys
    // give six angles, and index 6 / 2 = 3 is the second of the two centre shots.
    auto shots = [&] {
        angles.clear();
        for (Transform* t : gc->cloneObjectsParent->children())
            if (t->gameObject->activeSelf() &&
                t->gameObject->name == std::string(PlayerTemplates::kBullet) + "(Clone)")
                angles.push_back(t->rotationZ());
        std::sort(angles.begin(), angles.end());
    };
    shots();
    EXPECT_TRUE(angles.empty()) << "no aim, no fire";
    Input::InjectRightStick({0, 1});
    Seconds(0.05f);
    Seconds(0.3f);
    shots();
    ASSERT_GE(angles.size(), 3u);
    const float spacing = tank->gunPattern->angleBetweenRays;
    EXPECT_NEAR(angles[0], 90 - spacing, 0.5f);
    EXPECT_NEAR(angles[angles.size() / 2], 90, 0.5f);
    EXPECT_NEAR(angles.back(), 90 + spacing, 0.5f);
    Input::InjectRightStick({0, 0});
}

TEST_F(TankWeapons, AMissileStopsTurningOnceItsTargetIsBelowIt) {
    Dummy* target = AddDummy({3, 3, 0});
    finder->targets = {target->transform};
    // The target bears 45 degrees from the origin and the missile starts at 90, so homing lowers
    // its angle.
    GameObject* missile = Fire(PlayerTemplates::kMissile, {0, 0, 0}, 90);
    Seconds(0.3f);
    float turned = missile->transform->rotationZ();
    EXPECT_LT(turned, 85) << "turns right towards the target";
    target->transform->SetPosition({3, -6, 0});  // drops below the missile
    // Three frames let the missile notice the drop before its heading is taken as the reference.
    // One still homing would keep turning during the next 24 frames.
    Seconds(0.05f);
    float heading = missile->transform->rotationZ();
    Seconds(0.4f);
    EXPECT_NEAR(missile->transform->rotationZ(), heading, 0.01f) << "flies straight on";
}

TEST_F(TankWeapons, MissileAndBulletDealTheTanksCurrentDamageOnContact) {
    tank->bulletDamage = 17;
    tank->missileDamage = 33;
    Dummy* enemy = AddDummy({0, 2, 0});
    Fire(PlayerTemplates::kBullet, {0, 0, 0}, 90);
    Seconds(0.3f);
    EXPECT_EQ(enemy->hits, 1);
    EXPECT_FLOAT_EQ(enemy->damage, 17);
    // The missile needs a listed target, while the bullet simply flew up into the enemy. As 17 and
    // 33 differ, the running total also shows that each projectile used its own value.
    finder->targets = {enemy->transform};
    Fire(PlayerTemplates::kMissile, {0, 0, 0}, 90);
    Seconds(0.6f);
    EXPECT_EQ(enemy->hits, 2);
    EXPECT_FLOAT_EQ(enemy->damage, 17 + 33);
}

TEST_F(TankWeapons, ContactsWithoutAControllerDealNothingAndGoOn) {
    AddDummy({0, 2, 0})->enabled();  // a real enemy behind the broken one
    GameObject* broken = scene->CreateGameObject("Broken");
    broken->tag = "Enemy";
    // Nearer than the dummy at y = 2, so the bullet meets this one first.
    broken->transform->localPosition = {0, 1, 0};
    broken->AddComponent<BoxCollider2D>()->isTrigger = true;
    GameObject* bullet = Fire(PlayerTemplates::kBullet, {0, 0, 0}, 90);
    Seconds(0.2f);
    EXPECT_TRUE(Logged("Can't find enenmy controller finder"));
    EXPECT_FALSE(bullet->activeSelf()) << "the bullet still ends on the contact";
    auto* hitBullet = broken->AddComponent<PlayerBulletHitEnemyBulletExecutor>();
    hitBullet->Execute(broken->GetComponent<Collider2D>());  // no enemy bullet controller: nothing
}

TEST_F(TankWeapons, BulletsProofEnemyBulletsAreNotDamagedAndTheShotFliesOn) {
    Dummy* shell = AddDummy({0, 1.5f, 0}, "EnemyBullet");
    auto* controller = shell->gameObject->AddComponent<EnemyBulletController>();
    auto* health = shell->gameObject->AddComponent<Health>();
    health->health = 100;
    // The shell is not built from a template, so the chain from controller to damage system to
    // health is joined by hand.
    controller->takeDamageSystem = shell->gameObject->AddComponent<TakeDamageSystem>();
    controller->takeDamageSystem->healthComponent = health;
    controller->invulnerableFromBullet = true;
    tank->bulletDamage = 10;
    GameObject* bullet = Fire(PlayerTemplates::kBullet, {0, 0, 0}, 90);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(health->health, 100);
    EXPECT_TRUE(bullet->activeSelf());
    controller->invulnerableFromBullet = false;
    Fire(PlayerTemplates::kBullet, {0, 0, 0}, 90);
    Seconds(0.15f);
    // 100 - 10: one hit, from the second shot alone.
    EXPECT_FLOAT_EQ(health->health, 90);
}

TEST_F(TankWeapons, LightningJumpsBetweenDifferentEnemiesAndPassesThroughOthers) {
    tank->lightningJump = 3;
    tank->lightningDamage = 25;
    Dummy* a = AddDummy({-2, 3, 0});
    Dummy* b = AddDummy({2, 3, 0});
    Dummy* bystander = AddDummy({0, 1.2f, 0});  // in the bolt's way, not a target
    // Each jump must leave the enemy just struck, so three strikes on two targets split two and
    // one.
    finder->targets = {a->transform, b->transform};
    GameObject* bolt = Fire(PlayerTemplates::kLightning, {0, 0, 0}, 90);
    Seconds(3);
    EXPECT_EQ(bystander->hits, 0);
    EXPECT_EQ(a->hits + b->hits, 3);
    EXPECT_GE(a->hits, 1);
    EXPECT_GE(b->hits, 1);
    EXPECT_FALSE(bolt->activeSelf()) << "three strikes used";
}

TEST_F(TankWeapons, WithOneEnemyTheBoltStrikesOnceThenFliesStraightOn) {
    tank->lightningJump = 3;
    Dummy* only = AddDummy({1, 3, 0});
    finder->targets = {only->transform};
    GameObject* bolt = Fire(PlayerTemplates::kLightning, {0, 0, 0}, 90);
    auto* aim = bolt->GetComponent<PlayerLightningToTargetQuaternionGetter>();
    Seconds(1);
    EXPECT_EQ(only->hits, 1);
    // The finder has no different enemy to offer after the strike, so steering goes off although
    // jumps remain. A bolt still steering could turn back to the same enemy.
    EXPECT_FALSE(aim->isActivate);
    float heading = bolt->transform->rotationZ();
    Seconds(0.2f);
    EXPECT_NEAR(bolt->transform->rotationZ(), heading, 0.01f);
    EXPECT_EQ(only->hits, 1);
}

namespace {
class Beam : public TankWeapons {
protected:
    // A beam from the origin straight up, hitting at most once every `interval` seconds.
    LaserController* MakeLaser(bool multi, float interval = 0.3f) {
        GameObject* g = scene->CreateGameObject("Beam");
        GameObject* end = scene->CreateGameObject("BeamEnd");
        end->transform->localPosition = {0, 10, 0};
        auto* line = g->AddComponent<LineRenderer>();
        auto* hit = g->AddComponent<PlayerLaserHitEnemyColliderExecutor>();
        auto* laser = g->AddComponent<LaserController>();
        laser->lineRenderer = line;
        laser->endTransform = end->transform;
        // Exactly one of the two modes is on.
        laser->firstTarget = !multi;
        laser->multiTarget = multi;
        laser->hitColliderExecutor = hit;
        laser->hitLayerMasks = GameLayers::PlayerBeamMask();  // not the screen borders
        laser->executeDeltaTime = interval;
        // This laser does not come from the pool, so its reuse step is called by hand, once the
        // settings are in and before it is activated.
        laser->Reuse();
        laser->Activate();
        return laser;
    }
};
}  // namespace

TEST_F(Beam, FirstTargetStopsTheBeamAtTheNearestEnemy) {
    tank->laserDamage = 9;
    Dummy* near = AddDummy({0, 4, 0});
    Dummy* far = AddDummy({0, 7, 0});
    LaserController* laser = MakeLaser(false);
    Frames(2);
    EXPECT_EQ(near->hits, 1);
    EXPECT_FLOAT_EQ(near->damage, 9);
    EXPECT_EQ(far->hits, 0);
    // The beam ends on the lower edge of the box, half its 0.5 height below the centre: 3.75.
    EXPECT_NEAR(laser->targetPosition.y, 4 - 0.25f, 1e-3f);
    EXPECT_NEAR(laser->lineRenderer->GetPosition(1).y, 4 - 0.25f, 1e-3f);
    EXPECT_TRUE(laser->lineRenderer->enabled());
}

TEST_F(Beam, MultiTargetHitsEveryEnemyAlongTheFullBeamInOneApplication) {
    std::vector<Dummy*> row = {AddDummy({0, 2, 0}), AddDummy({0, 4, 0}), AddDummy({0, 6, 0})};
    LaserController* laser = MakeLaser(true);
    Frames(1);
    for (Dummy* d : row) EXPECT_EQ(d->hits, 1);
    // Enemies do not shorten the beam in this mode, so it reaches the end transform.
    EXPECT_NEAR(laser->targetPosition.y, 10, 1e-3f);
}

TEST_F(Beam, HitsAreGatedToOneApplicationPerInterval) {
    Dummy* d = AddDummy({0, 4, 0});
    LaserController* laser = MakeLaser(false, 0.3f);
    Seconds(1);
    // 1 / 0.3 is about 3.3, so three or four hits fit, depending on where the first one falls.
    EXPECT_GE(d->hits, 3);
    EXPECT_LE(d->hits, 4);
    laser->Deactivate();
    Frames(1);
    EXPECT_FALSE(laser->lineRenderer->enabled());
    int before = d->hits;
    Seconds(1);
    EXPECT_EQ(d->hits, before);
}

// An interval that is no whole number of frames: the beam hits as often in three seconds at 30, 60 or
// 144 frames a second (20 times at 0.15 s), not once per interval rounded up to whole frames.
TEST_F(Beam, TheHitIntervalHoldsAtAnyFrameRate) {
    Dummy* d = AddDummy({0, 4, 0});
    MakeLaser(false, 0.15f);
    // 30 frames a second is the telling case: 0.15 s is 4.5 frames, and rounding up to 5 would
    // give only 18 hits in three seconds, outside 20 ± 1. Hits from earlier rates are subtracted
    // through before.
    for (float rate : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(rate);
        int before = d->hits;
        FramesAt(rate, 3);
        EXPECT_NEAR(d->hits - before, 20, 1);
    }
}

TEST_F(Beam, APointCountBelowTwoIsRefused) {
    LaserController* laser = MakeLaser(false);
    laser->pointCount = 1;
    EXPECT_FALSE(laser->ValidateSettings());
    EXPECT_EQ(laser->pointCount, 2);
    EXPECT_TRUE(Logged("pointCount 1 is below 2, 2 used"));
    laser->Reuse();
    Frames(1);
    // Position 1 is the far end of the beam, which exists only with two points or more.
    EXPECT_TRUE(std::isfinite(laser->lineRenderer->GetPosition(1).y));
}

TEST_F(TankWeapons, ThePlayerLaserPulsesHalfOfEachCycleWhileAiming) {
    stats->tempProgress.skills[2] = 1;
    Seconds(7.6f);
    LaserController* laser = tank->laserController.get();
    ASSERT_TRUE(laser && laser->isActivating);
    EXPECT_FALSE(laser->isFiring) << "not aiming";
    Input::InjectRightStick({0, 1});
    Frames(2);
    Input::InjectRightStick({0, 0});  // aimed for an instant: one pulse
    int firing = 0;
    // 240 frames are 4 s, over three cycles, so a laser that kept pulsing would far exceed the
    // expected 36 frames. The tolerance of three frames covers firing during the two aimed frames,
    // which are not counted.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        firing += laser->isFiring;
    }
    const float pulse = 1.2f;  // the tank's laser cycle
    EXPECT_NEAR(firing / 60.f, pulse / 2, 0.05f);
}

namespace {
// The tank's weapons with the silent audio driver open, so that players keep their clocks.
class HeardWeapons : public TankWeapons {
protected:
    void SetUp() override {
        AudioSystem::Open(true);
        TankWeapons::SetUp();
    }
    void TearDown() override {
        // The looping sound was given the clip as a raw pointer, so the scene and its sounds go
        // first, then the clip, and the driver closes after both.
        scene.reset();
        hum.reset();
        AudioSystem::Close();
        TankWeapons::TearDown();
    }
    std::unique_ptr<AudioClip> hum = std::make_unique<AudioClip>("hum", std::vector<int16_t>(44100, 100));
};
}  // namespace

TEST_F(HeardWeapons, ThePlayerLaserIsHiddenAndSilentWhilePausedAndComesBackOnResume) {
    stats->tempProgress.skills[2] = 1;
    Seconds(7.6f);
    LaserController* laser = tank->laserController.get();
    ASSERT_TRUE(laser && laser->loopingSound);
    // The game's hum is made in the background; a clip of its own is there at once.
    laser->loopingSound = AudioManager::instance->AddLoopingSound("testHum", hum.get());
    Input::InjectRightStick({0, 1});  // aiming throughout
    // 120 frames are 2 s, longer than the 1.2 s cycle, so the firing half must come up. The loop
    // can also end on its count, hence the assertion after it.
    for (int i = 0; i < 120 && !laser->isFiring; ++i) Frames(1);
    ASSERT_TRUE(laser->isFiring);
    ASSERT_TRUE(laser->lineRenderer->enabled());
    ASSERT_TRUE(laser->loopingSound->IsPlaying());
    gc->OnGamePause();
    Frames(1);
    EXPECT_FALSE(laser->lineRenderer->enabled());
    EXPECT_FALSE(laser->loopingSound->IsPlaying());
    Seconds(1);  // stays so however long the pause
    EXPECT_FALSE(laser->lineRenderer->enabled());
    EXPECT_FALSE(laser->loopingSound->IsPlaying());
    gc->OnGameResume();
    Frames(1);  // the pulse the pause froze goes on
    EXPECT_TRUE(laser->lineRenderer->enabled());
    EXPECT_TRUE(laser->loopingSound->IsPlaying());
    // Paused with the aim let go: the laser stays off after the resume once its pulse has run out.
    Input::InjectRightStick({0, 0});
    gc->OnGamePause();
    Frames(2);
    gc->OnGameResume();
    // A whole cycle outlasts the 0.6 s pulse, however much of it was left at the pause.
    Seconds(1.2f);
    EXPECT_FALSE(laser->lineRenderer->enabled());
    EXPECT_FALSE(laser->loopingSound->IsPlaying());
}
