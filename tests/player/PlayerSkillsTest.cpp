/*
 * Exercises the tank's equipment in a running scene: explode orbs, shield orbs, the track, the
 * wheels and the radar glitch. Contact tests place objects with kinematic bodies and trigger
 * colliders, then play frames so that physics can report the overlaps before the outcome is read.
 * The track and the wheel getter are called by hand instead. The time scale is shared by the whole
 * program, so the tests that stop it set it back to 1 at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TankTestKit.h"
#include "backgrounds/BackgroundsController.h"
#include "backgrounds/ScrollerController.h"
#include "components/TransformExecutors.h"
#include "content/BossTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/PlayerSkillTemplates.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "level/Instantiator.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "player/ExplodeSkillController.h"
#include "player/ShieldOrbController.h"
#include "player/TankTrackController.h"
#include "pool/PoolManager.h"
#include "toolkit/Countdown.h"

using namespace tanktest;

namespace {
// An enemy that counts the hits it takes.
class Dummy : public NormalEnemyController {
public:
    int hits = 0;
    void PlayerBulletHit_FromPlayerBullet(float d) override {
        // The base handling runs first, so a hit keeps its normal effects; the count then rises
        // even for a damage of 0, which the explode test uses.
        NormalEnemyController::PlayerBulletHit_FromPlayerBullet(d);
        ++hits;
    }
};

// Counts the orb notices a bullet receives.
class CountingBullet : public EnemyBulletController {
public:
    int orbHits = 0;
};
// Turns the notice an orb gives into a number the test can read. Execute follows `bullet`
// directly, so it has to be set before an orb can touch the shell.
class CountOrbHit : public BaseExecutor {
public:
    CountingBullet* bullet = nullptr;
    void Execute() override { ++bullet->orbHits; }
};

class Skills : public TankGame {
protected:
    Dummy* AddDummy(Vector3 at, const char* tag = "Enemy") {
        GameObject* g = scene->CreateGameObject("Dummy");
        g->tag = tag;
        g->transform->localPosition = at;
        // Gravity and contacts do not move a kinematic body, while its trigger still reports
        // overlaps.
        g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.6f, 0.4f};
        return g->AddComponent<Dummy>();
    }
    std::vector<GameObject*> LiveOrbs() {
        std::vector<GameObject*> orbs;
        // An orb whose life is over goes back to the pool inactive, so the name alone could also
        // count used-up ones.
        for (Transform* t : gc->cloneObjectsParent->children())
            if (t->gameObject->activeSelf() &&
                t->gameObject->name == std::string(PlayerSkillTemplates::kExplodeOrb) + "(Clone)")
                orbs.push_back(t->gameObject);
        return orbs;
    }
    float PivotAngle(ShieldOrbController* orb) {
        // fmod keeps the sign of its input, so a negative rest is lifted by one turn: -30 becomes
        // 330. The tests can then compare angles from 0 up to 360.
        float a = std::fmod(orb->rotateExecutor->objectTransform->localEulerAngles.z, 360.f);
        return a < 0 ? a + 360 : a;
    }
};
}  // namespace

TEST_F(Skills, OneExplodeOrbPerIntervalNearTheFirstHit) {
    PlayToAction();
    stats->tempProgress.skills[5] = 1;
    ExplodeSkillController* skill = tank->explodeSkillController.get();
    ASSERT_TRUE(skill);
    // Ten hits at 4 frames each take 40 frames, about 0.67 s at 60 a second. With a shorter
    // interval a second orb could appear and the count of one would be wrong.
    ASSERT_GE(skill->deltaTime, 0.7f);
    skill->Activate();
    // The player aims, so the tank may shoot.
    Input::InjectRightStick({0, 1});
    Frames(2);
    Dummy* target = AddDummy({-3, 6, 0});
    for (int i = 0; i < 10; ++i) {
        // The target walks from -3 to 1.5, so an orb placed at one of the last hits would miss the
        // range allowed around -3.
        target->transform->localPosition = {-3.f + 0.5f * float(i), 6, 0};
        target->PlayerBulletHit_FromPlayerBullet(0);
        Frames(4);  // ten hits within 0.67 s, less than one interval
    }
    std::vector<GameObject*> orbs = LiveOrbs();
    ASSERT_EQ(orbs.size(), 1u);
    Vector3 at = orbs[0]->transform->position();
    EXPECT_LE(std::fabs(at.x - -3), 1.001f) << "near the first hit";
    EXPECT_LE(std::fabs(at.y - 6), 1.001f);
    Seconds(skill->deltaTime);
    target->PlayerBulletHit_FromPlayerBullet(0);
    EXPECT_EQ(LiveOrbs().size(), 1u) << "the next interval: the old orb has gone, a new one came";
    skill->Deactivate();
    // An orb that is already out may live on after the skill is off; the wait lets it run out
    // before the list is expected to be empty.
    Seconds(1.5f);
    target->PlayerBulletHit_FromPlayerBullet(0);
    EXPECT_TRUE(LiveOrbs().empty()) << "off: no orbs";
    Input::InjectRightStick({0, 0});
}

TEST_F(Skills, AnExplodeOrbHurtsOneEnemyPerIntervalForItsLifetime) {
    PlayToAction();
    tank->explodeDamage = 7;
    GameObject* orb = PoolManager::PoolInstantiate(Templates::Find(PlayerSkillTemplates::kExplodeOrb),
                                                   {0, 5, 0}, 0.f, gc->cloneObjectsParent);
    auto* controller = orb->GetComponent<PlayerExplodeOrbController>();
    // The three enemies stand close together around the orb. If it hurt all it touches at each
    // interval, the total would come out near three times the expected one.
    Dummy* a = AddDummy({0, 5, 0});
    Dummy* b = AddDummy({0.2f, 5, 0});
    Dummy* c = AddDummy({-0.2f, 5.1f, 0});
    // Make the three enemies durable so every hit counts.
    for (Dummy* d : {a, b, c}) d->takeDamageSystem = nullptr;
    Seconds(controller->survivalTime + 0.2f);
    int hits = a->hits + b->hits + c->hits;
    // One hit at the start and one for each full interval: a life of 1 s with an interval of 0.3 s
    // would give 3 + 1 = 4. One hit fewer is accepted, as the last may fall just outside the orb's
    // life.
    int expected = int(std::floor(controller->survivalTime / controller->deltaTime)) + 1;
    EXPECT_GE(hits, expected - 1);
    EXPECT_LE(hits, expected);
    EXPECT_FALSE(orb->activeSelf()) << "back in the pool after its life";
    Seconds(1);
    EXPECT_EQ(a->hits + b->hits + c->hits, hits);
}

TEST_F(Skills, ShieldOrbCountsAnglesAndSpins) {
    PlayToAction();
    SkillShieldOrbController* skill = tank->skillShieldOrbController.get();
    ASSERT_TRUE(skill);
    ShieldOrbController* orbs[] = {skill->orb0.get(), skill->orb1.get(), skill->orb2.get()};
    struct Case {
        float count;
        std::vector<bool> shown;
        std::vector<float> angles;
        float speed;
    };
    // Exactly 1, 2 and 3 show orbs; 0, 4 and the fraction 2.5 show none. An empty angle list skips
    // the angle checks, and a speed of 0 skips the spin check.
    const Case cases[] = {
        {0, {false, false, false}, {}, 0},     {1, {true, false, false}, {}, 12},
        {2, {true, true, false}, {0, 180}, 8}, {3, {true, true, true}, {0, 120, 240}, 4},
        {4, {false, false, false}, {}, 0},     {2.5f, {false, false, false}, {}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        skill->UpdateOrb(k.count);
        skill->Activate();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(orbs[i]->isActivating, k.shown[size_t(i)]);
            EXPECT_EQ(orbs[i]->collider->enabled(), k.shown[size_t(i)]);
            EXPECT_FLOAT_EQ(orbs[i]->orbRenderer->color.a, k.shown[size_t(i)] ? 1.f : 0.f);
        }
        for (size_t i = 0; i < k.angles.size(); ++i) EXPECT_NEAR(PivotAngle(orbs[i]), k.angles[i], 0.01f);
        if (k.speed == 0) continue;
        float before = PivotAngle(orbs[0]);
        Frames(3);  // 1/20 s: two or three physics steps
        // Adding a turn keeps the difference positive across the wrap: from 350 to 10 is -340, and
        // with 360 added it is 20.
        float turned = std::fmod(PivotAngle(orbs[0]) - before + 360.f, 360.f);
        // `speed` is degrees per 0.02 s, spread over the physics step.
        float steps = turned / (k.speed * Time::fixedDeltaTime() / Time::tuningPhysicsStep);
        EXPECT_NEAR(steps, std::round(steps), 0.01f) << "whole physics steps";
        EXPECT_GE(std::round(steps), 2);
        // The others keep their spacing.
        for (size_t i = 1; i < k.angles.size(); ++i)
            EXPECT_NEAR(std::fmod(PivotAngle(orbs[i]) - PivotAngle(orbs[0]) + 360.f, 360.f), k.angles[i],
                        0.01f);
    }
    tank->OnPlayerOutGame();
    for (ShieldOrbController* o : orbs) EXPECT_FALSE(o->isActivating) << "hidden with the tank";
}

TEST_F(Skills, AShieldOrbStopsABulletFlashesAndStays) {
    PlayToAction();
    SkillShieldOrbController* skill = tank->skillShieldOrbController.get();
    skill->UpdateOrb(1);
    skill->Activate();
    ShieldOrbController* orb = skill->orb0.get();
    GameObject* shell = scene->CreateGameObject("Shell");
    shell->tag = "EnemyBullet";
    auto* bullet = shell->AddComponent<CountingBullet>();
    auto* notice = shell->AddComponent<CountOrbHit>();
    notice->bullet = bullet;
    bullet->hitOrbExecutor = notice;
    shell->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    shell->AddComponent<CircleCollider2D>()->isTrigger = true;
    shell->transform->localPosition = orb->transform->position();
    // With the spin stopped, the orb stays on the shell, which was placed at its current position.
    skill->orb0->rotateExecutor->speed = 0;
    Frames(2);
    EXPECT_EQ(bullet->orbHits, 1);
    EXPECT_GT(orb->orbEffectRenderer->color.a, 0.9f);
    // One second into a fade of two, the flash must be partly gone; the wide bounds leave the
    // exact curve of the fade open.
    Seconds(1);
    float a = orb->orbEffectRenderer->color.a;
    EXPECT_GT(a, 0.05f);
    EXPECT_LT(a, 0.9f) << "fading over 2 seconds";
    Seconds(1.1f);
    EXPECT_NEAR(orb->orbEffectRenderer->color.a, 0, 0.01f);
    EXPECT_TRUE(orb->isActivating) << "never used up";
    orb->Hide();
    // The shell goes away for two frames so that its return makes a fresh contact. Left in place,
    // it would show little about the hidden orb.
    shell->transform->localPosition = {5, 9, 0};
    Frames(2);
    shell->transform->localPosition = orb->transform->position();
    Frames(2);
    EXPECT_EQ(bullet->orbHits, 1) << "a hidden orb stops nothing";
}

// Every enemy projectile template the game registers, wave shots and boss shots alike, dies on a shield
// orb: the orb flashes for a shot it has really stopped.
TEST_F(Skills, EveryEnemyProjectileTemplateDiesOnAShieldOrb) {
    PlayToAction();
    SkillShieldOrbController* skill = tank->skillShieldOrbController.get();
    skill->UpdateOrb(1);
    skill->Activate();
    ShieldOrbController* orb = skill->orb0.get();
    orb->rotateExecutor->speed = 0;
    // Straight above the tank, clear of its hull, so only the orb can stop the shot.
    orb->rotateExecutor->objectTransform->SetRotationZ(90);
    GameObject* muzzle = scene->CreateGameObject("Muzzle");
    auto* maker = muzzle->AddComponent<Instantiator>();
    maker->parentTransform = gc->enemyBulletsParent;
    // The names are kept to prove at the end that the filter matched something; a loop that
    // skipped every template would otherwise pass.
    std::vector<std::string> tested;
    for (const std::string& name : Templates::Names()) {
        Prefab prefab = Templates::Find(name);
        GameObject* proto = prefab.prototype();
        if (!proto || proto->tag != "EnemyBullet" || !proto->GetComponent<EnemyBulletController>()) continue;
        SCOPED_TRACE(name);
        tested.push_back(name);
        // Cleared for each shot, or the flash of the one before could still be fading and satisfy
        // the check below.
        orb->orbEffectRenderer->color.a = 0;
        maker->prefab = prefab;
        GameObject* shot = maker->InstantiatePrefab(orb->transform->position(), Rotation::AboutZ(-90));
        ASSERT_TRUE(shot);
        // Held on the orb: some shots keep their collider off for a moment after they are made.
        for (int i = 0; i < 30 && shot->activeInHierarchy(); ++i) {
            // Putting the shot back each frame cancels its own flight. The loop ends when the shot
            // dies, or after 30 frames, half a second.
            shot->transform->SetPosition(orb->transform->position());
            Frames(1);
        }
        EXPECT_FALSE(shot->activeInHierarchy()) << "flew through the orb";
        EXPECT_GT(orb->orbEffectRenderer->color.a, 0.5f) << "the orb flashes";
        for (auto& listed : level->enemyBulletControllers)
            EXPECT_NE(listed.get(), shot->GetComponent<EnemyBulletController>()) << "still listed";
        EXPECT_TRUE(orb->isActivating) << "never used up";
    }
    // Both families are enumerated: a wave shot and a boss shot.
    EXPECT_NE(std::find(tested.begin(), tested.end(), EnemyTemplates::kRoundBullet), tested.end());
    EXPECT_NE(std::find(tested.begin(), tested.end(), BossTemplates::kCannonShell), tested.end());
}

TEST_F(Skills, TheTrackJumpsForwardByWholeTilesAndNeverBack) {
    TankTrackController* track = tank->tankTrack.get();
    ASSERT_TRUE(track);
    track->extraX = 0;
    track->minimal = 0.5f;
    tank->transform->SetPosition({0, tank->transform->position().y, 0});
    track->Reset();
    EXPECT_FLOAT_EQ(track->transform->position().x, 0);
    struct Step {
        float tankX, trackX;
    };
    // The track moves in whole tiles of 0.5 and keeps what it has reached. With the tank at 1.9 it
    // is 1.4 behind, so two tiles fit and it goes from 0.5 to 1.5; at 0.2 the tank is behind it
    // and it stays; at 2.01 one more tile fits.
    const Step steps[] = {{0.4f, 0}, {0.6f, 0.5f}, {1.9f, 1.5f}, {0.2f, 1.5f}, {2.01f, 2}};
    gc->groundScrollerController->Deactivate();
    for (const Step& s : steps) {
        tank->transform->SetPosition({s.tankX, tank->transform->position().y, 0});
        track->Update();
        EXPECT_NEAR(track->transform->position().x, s.trackX, 1e-4f) << "tank at " << s.tankX;
    }
}

TEST_F(Skills, WheelsTurnAgainstTravelAndStopWhenPaused) {
    auto* wheels = tank->gameObject->AddComponent<WheelSpriteFloatGetter>();
    wheels->velocityFactor = 2;
    wheels->bgFactor = 3;
    tank->rigidbody->SetVelocity({1.5f, 0});
    gc->backgroundController->speed = 1;
    // The tank's own speed and the ground speed add up: -(1.5 x 2) - 1 x 3 = -6, negative for a
    // clockwise turn.
    EXPECT_FLOAT_EQ(wheels->Get(), -(1.5f * 2) - 1 * 3);
    Time::SetTimeScale(0);
    EXPECT_FLOAT_EQ(wheels->Get(), 0);
    Time::SetTimeScale(1);
}

// The tank's drawn road wheels roll: they turn clockwise as it drives right or the ground scrolls, and
// stand still while paused.
TEST_F(Skills, TheTanksRoadWheelsRollAndStopWhenPaused) {
    PlayToAction();
    Transform* wheel =
        tank->transform->Find("Body") ? tank->transform->Find("Body")->Find("Wheel3") : nullptr;
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->gameObject->activeInHierarchy());
    gc->backgroundController->speed = 0;
    tank->rigidbody->SetVelocity({0, 0});
    float still = wheel->rotationZ();
    Frames(10);
    EXPECT_NEAR(wheel->rotationZ(), still, 1e-3f);
    gc->backgroundController->speed = 1;  // the ground scrolls left under the tank: it rolls forward
    float before = wheel->rotationZ();
    Frames(3);
    // remainder gives the short way round, from -180 to 180, so the direction survives a wrap:
    // from 2 to 355 is 353, which becomes -7.
    float turned = std::remainder(wheel->rotationZ() - before, 360.f);
    EXPECT_LT(turned, -1.f);
    // The ground speed stays at 1, so a wheel at rest from here on is stopped by the pause and not
    // for want of movement.
    Time::SetTimeScale(0);
    before = wheel->rotationZ();
    Frames(10);
    EXPECT_NEAR(wheel->rotationZ(), before, 1e-3f);
    Time::SetTimeScale(1);
}

TEST_F(Skills, ARadarGlitchesWhileTheTankIsOverIt) {
    PlayToAction();
    GameObject* radar = scene->CreateGameObject("Radar");
    radar->tag = "GlitchRadar";
    auto* animator = radar->AddComponent<Animator>();
    animator->AddBool("bool");
    radar->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = radar->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1, 1};
    radar->transform->localPosition = tank->transform->position();
    ASSERT_TRUE(tank->gameObject->GetComponent<RadarGlitchCollider>());
    Frames(2);
    EXPECT_TRUE(animator->GetBool("bool"));
    // Moving the radar away ends the overlap; the flag must fall again and not stay set after one
    // pass.
    radar->transform->localPosition = {0, 9, 0};
    Frames(2);
    EXPECT_FALSE(animator->GetBool("bool"));
}

// The road's own radar dishes ride the ground and glitch while the tank rolls past one.
TEST_F(Skills, TheRoadsideRadarGlitchesAsTheTankPasses) {
    PlayToAction();
    GameObject* radar = nullptr;
    // If several dishes carry the tag, the last one found is used; with none, the pointer stays
    // null and the ASSERT below ends the test.
    if (GameObject* backgrounds = scene->Find("Backgrounds"))
        for (Animator* a : backgrounds->GetComponentsInChildren<Animator>())
            if (a->gameObject->tag == "GlitchRadar") radar = a->gameObject;
    ASSERT_NE(radar, nullptr) << "no radar on the road";
    // With the ground and the tank both stopped, the dish stays at the x read below while the
    // frames are played.
    gc->backgroundController->speed = 0;
    Animator* animator = radar->GetComponent<Animator>();
    tank->rigidbody->SetVelocity({0, 0});
    Vector3 at = tank->transform->position();
    tank->transform->SetPosition({radar->transform->position().x, at.y, at.z});
    Frames(3);
    EXPECT_TRUE(animator->GetBool("bool"));
    tank->transform->SetPosition({radar->transform->position().x + 4, at.y, at.z});
    Frames(3);
    EXPECT_FALSE(animator->GetBool("bool"));
}
