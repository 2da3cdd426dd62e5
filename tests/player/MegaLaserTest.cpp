/*
 * Follows the mega laser through its whole cycle: parts drop from kills, collected parts fill a
 * gauge, a full gauge charges for 2 seconds and fires a beam, and the end of the beam lets parts
 * drop again. The manager owns the drop rules and the spacing timer, the tank owns the beam, and
 * the tests drive both by calling TrySpawnMegaLaserPart and Eat directly. Play has to be started
 * before either call. Targets are built by hand above the tank, and the right stick is held up so
 * that the beam passes through them.
 */
#include <gtest/gtest.h>

#include <string>

#include "TankTestKit.h"
#include "bosses/BossController.h"
#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "content/PlayerSkillTemplates.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyController.h"
#include "items/ItemManagerController.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "player/LaserController.h"
#include "player/MegaLaserItemController.h"
#include "player/MegaLaserManagerController.h"
#include "player/PlayerActivator.h"
#include "toolkit/Countdown.h"
#include "ui/InGameScreenController.h"

using namespace tanktest;

namespace {
// An enemy with real health that counts the beam's touches.
class Target : public NormalEnemyController {
public:
    int megaHits = 0;
    // Counted before the base class applies the damage, so a touch that kills is included as well.
    void MegaLaserHit() override {
        ++megaHits;
        NormalEnemyController::MegaLaserHit();
    }
};

class MegaLaser : public TankGame {
protected:
    void SetUp() override {
        TankGame::SetUp();
        manager = gc->megaLaserManagerController;
        ASSERT_TRUE(manager);
        Frames(1);  // its first frame
    }
    // Spawned parts are direct children of the level and carry the template's name with the clone
    // suffix, so they are counted by name.
    int Parts() {
        int n = 0;
        for (Transform* t : level->transform->children())
            if (t->gameObject->name == std::string(PlayerSkillTemplates::kMegaLaserPart) + "(Clone)") ++n;
        return n;
    }
    // Builds a motionless enemy whose health and damage system are wired by hand. The name is a
    // parameter because it changes how the beam treats the target: the item dropper below differs
    // from the others in name, not in components.
    Target* AddTarget(Vector3 at, const std::string& name = "Target", float health = 500) {
        GameObject* g = scene->CreateGameObject(name);
        g->tag = "Enemy";
        g->transform->localPosition = at;
        g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.8f, 0.5f};
        auto* h = g->AddComponent<Health>();
        h->health = health;
        auto* damage = g->AddComponent<TakeDamageSystem>();
        damage->healthComponent = h;
        auto* t = g->AddComponent<Target>();
        t->takeDamageSystem = damage;
        return t;
    }
    // Runs from 0 for empty to 1 for full.
    float Gauge() { return InGameScreenController::Current()->megaLaser.valueImage->fillAmount; }
    MegaLaserManagerController* manager = nullptr;
};

// Whether the attempt drew from the game's random generator.
bool DrawsRandom(MegaLaserManagerController* m, Vector3 at) {
    // After the attempt the next number is compared with the first one the same seed gives. Equal
    // numbers mean the attempt took none; if it took one, the second number of the sequence is
    // compared with the first. The attempt is a real one and can spawn a part when its conditions
    // hold.
    Random::InitState(99);
    m->TrySpawnMegaLaserPart(at);
    uint32_t after = Random::NextUInt();
    Random::InitState(99);
    return Random::NextUInt() != after;
}
}  // namespace

// The order is observed through the random generator: an attempt stopped by an earlier condition
// must leave it untouched, and only one that gets as far as the draw advances it.
TEST_F(MegaLaser, FourTestsBeforeAPartDropsInTheirOrder) {
    Play(GameController::Mode::NORMAL);
    Countdown* length = Countdown::New(level->gameObject, 100);
    level->levelLengthCountdown = length;
    Countdown* spacing = manager->spawnPartCountdown.get();
    ASSERT_TRUE(spacing);
    // Lets the spacing timer run out, so that it cannot be the reason for any of the refusals
    // below.
    Seconds(manager->deltaSpawnTime + 0.1f);  // spacing idle at 0

    // 1. Drops not allowed: nothing else is looked at.
    manager->canSpawnPart = false;
    // A draw would now succeed for certain, which leaves the flag as the only thing holding the
    // part back.
    manager->spawnRate = 1;
    EXPECT_FALSE(DrawsRandom(manager, {0, 5, 0}));
    EXPECT_EQ(Parts(), 0);
    manager->canSpawnPart = true;

    // 2. A campaign level with too little time left for a whole beam before the boss.
    length->countdown = manager->megaLaserTime + 5 - 0.1f;
    EXPECT_FALSE(DrawsRandom(manager, {0, 5, 0}));
    level->levelLengthCountdown = nullptr;  // no length timer at all: no part either
    EXPECT_FALSE(DrawsRandom(manager, {0, 5, 0}));
    level->levelLengthCountdown = length;
    length->countdown = manager->megaLaserTime + 5 + 1;

    // 3. The draw fails: the spacing timer stays ready.
    manager->spawnRate = 0;
    EXPECT_TRUE(DrawsRandom(manager, {0, 5, 0}));
    EXPECT_EQ(Parts(), 0);
    EXPECT_EQ(spacing->countdown, 0);

    // 4. Everything holds: one part, and the spacing timer starts again.
    manager->spawnRate = 1;
    manager->TrySpawnMegaLaserPart({0, 5, 0});
    EXPECT_EQ(Parts(), 1);
    EXPECT_GT(spacing->countdown, manager->deltaSpawnTime - 0.1f);
    // The rate is still 1 and the other conditions still hold, so only the restarted spacing timer
    // can stop this attempt.
    manager->TrySpawnMegaLaserPart({0, 5, 0});
    EXPECT_EQ(Parts(), 1) << "never two within deltaSpawnTime";

    // Survival has no length to respect.
    gc->mode = GameController::Mode::SURVIVAL;
    level->levelLengthCountdown = nullptr;
    Seconds(manager->deltaSpawnTime + 0.1f);
    manager->TrySpawnMegaLaserPart({0, 5, 0});
    // Not an exact count, because the first part has been falling during the wait and may already
    // be gone.
    EXPECT_GE(Parts(), 1);
}

// Each attempt is an independent draw at 0.3, so the standard deviation of the share over 400
// attempts is about 0.023. The tolerance of 0.07 is three times that and accepts 92 to 148 drops.
TEST_F(MegaLaser, ThreeInTenEligibleKillsDropAPartOnAverage) {
    Play(GameController::Mode::SURVIVAL);
    manager->spawnRate = 0.3f;
    manager->deltaSpawnTime = 0;
    int drops = 0;
    for (int i = 0; i < 400; ++i) {
        // A drop restarts the spacing timer, so it is put back to idle before each attempt;
        // otherwise the spacing would add refusals that have nothing to do with the rate.
        manager->spawnPartCountdown->countdown = 0;
        manager->spawnPartCountdown->Deactivate();
        int before = Parts();
        manager->TrySpawnMegaLaserPart({0, 5, 0});
        // No frame runs inside the loop, so earlier parts stay where they are and the difference
        // is exactly what this attempt added.
        drops += Parts() - before;
    }
    EXPECT_NEAR(drops / 400.0, 0.3, 0.07);
}

TEST_F(MegaLaser, APartDriftsTowardTheCentreAndVanishesOnTheGround) {
    Play(GameController::Mode::SURVIVAL);
    manager->spawnRate = 1;
    for (float x : {3.f, -3.f}) {
        manager->spawnPartCountdown->countdown = 0;
        manager->spawnPartCountdown->Deactivate();
        manager->TrySpawnMegaLaserPart({x, 6, 0});
    }
    ASSERT_EQ(Parts(), 2);
    for (Transform* t : level->transform->children()) {
        auto* item = t->gameObject->GetComponent<MegaLaserItemController>();
        ASSERT_TRUE(item);
        float vx = item->rigidbody->velocity().x;
        // The product is negative only when speed and position have opposite signs: a part at x =
        // 3 must have a negative horizontal speed, one at -3 a positive one.
        EXPECT_LT(vx * t->position().x, 0) << "moves toward x = 0 from x = " << t->position().x;
    }
    Seconds(12);
    EXPECT_EQ(Parts(), 0) << "both reached the bottom border and were removed";
    // Removal has to clear the level's item list too, not just the scene objects.
    EXPECT_TRUE(level->itemControllers.empty());
}

TEST_F(MegaLaser, TheGaugeFillsThenDrainsWhileTheBeamFires) {
    PlayToAction();
    stats->playerStatsData.megaLaserMaxPart = 3;
    manager->Eat();
    EXPECT_EQ(stats->tempProgress.megaLaserPart, 1);
    manager->Eat();
    manager->Eat();
    EXPECT_EQ(stats->tempProgress.megaLaserPart, 0) << "the stored count starts again";
    EXPECT_FALSE(manager->canSpawnPart);
    LaserController* beam = tank->megaLaserController.get();
    ASSERT_TRUE(beam);
    // This wait and the next, 1.9 and 0.2 seconds, bracket the end of the charge closely from both
    // sides.
    Seconds(1.9f);
    EXPECT_FALSE(beam->isActivating) << "2 seconds of charge first";
    EXPECT_NEAR(Gauge(), 1, 0.05f) << "the gauge shows full meanwhile";
    Seconds(0.2f);
    EXPECT_TRUE(beam->isActivating);
    // The beam is already about 0.1 seconds old, so this lands slightly past its middle, which the
    // tolerance on the gauge allows for.
    Seconds(manager->megaLaserTime / 2);
    EXPECT_NEAR(Gauge(), 0.5f, 0.05f);
    EXPECT_FALSE(manager->canSpawnPart);
    Seconds(manager->megaLaserTime / 2 + 0.1f);
    EXPECT_FALSE(beam->isActivating);
    EXPECT_NEAR(Gauge(), 0, 0.05f);
    EXPECT_TRUE(manager->canSpawnPart);
    // The beam ended about 0.2 seconds ago, so the timer, restarted at that moment, has lost only
    // that much.
    EXPECT_GT(manager->spawnPartCountdown->countdown, manager->deltaSpawnTime - 0.5f)
        << "the next part only deltaSpawnTime after the beam";
}

TEST_F(MegaLaser, OtherWeaponsStopWhileItFiresAndDeathEndsItAtOnce) {
    PlayToAction();
    stats->playerStatsData.megaLaserMaxPart = 1;
    Input::InjectRightStick({0, 1});
    Seconds(0.2f);
    // Shows that the guns do fire with the stick held up. It stays up from here on, so when firing
    // stops below, the beam is the cause and not a released stick.
    EXPECT_TRUE(PlayerActivator::CanShoot());
    manager->Eat();
    Seconds(2.2f);
    LaserController* beam = tank->megaLaserController.get();
    EXPECT_TRUE(beam->isActivating);
    EXPECT_TRUE(beam->isFiring);
    EXPECT_FALSE(PlayerActivator::CanShoot());
    // No frame runs between the death and the checks, so the beam, the busy state and the spacing
    // timer must all be settled within this call.
    tank->PlayerDie_FromBigBullet_Dozer();
    EXPECT_FALSE(beam->isActivating);
    EXPECT_FALSE(manager->IsBusy());
    EXPECT_TRUE(manager->canSpawnPart);
    EXPECT_GT(manager->spawnPartCountdown->countdown, manager->deltaSpawnTime - 0.1f);
    Input::InjectRightStick({0, 0});
}

TEST_F(MegaLaser, TheBeamBurnsEnemiesEveryFrameItTouchesThemAndSparesTheDropper) {
    PlayToAction();
    stats->playerStatsData.megaLaserMaxPart = 1;
    // Enough health for three touches, so the target survives the first one and the loss can be
    // read off exactly. The boss below has far more than 60 touches can take away.
    Target* near = AddTarget({tank->transform->position().x, 3, 0}, "Target", 3 * 99999.f);
    Target* boss = AddTarget({tank->transform->position().x, 6, 0}, "Boss", 1e9f);
    std::string dropperName = gc->itemManagerController->itemDropperPrefab.name() + "(Clone)";
    Target* dropper = AddTarget({tank->transform->position().x, 8, 0}, dropperName);
    GameObject* shell = scene->CreateGameObject("Shell");
    shell->tag = "EnemyBullet";
    shell->transform->localPosition = {tank->transform->position().x, 4.5f, 0};
    shell->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    shell->AddComponent<CircleCollider2D>()->isTrigger = true;
    auto* bullet = shell->AddComponent<EnemyBulletController>();
    bullet->invulnerableFromBullet = true;  // ordinary shots pass through it; the beam does not
    auto* shellHealth = shell->AddComponent<Health>();
    shellHealth->health = 50;
    bullet->takeDamageSystem = shell->AddComponent<TakeDamageSystem>();
    bullet->takeDamageSystem->healthComponent = shellHealth;

    // Straight up, because the targets and the shell all stand at the tank's own x.
    Input::InjectRightStick({0, 1});
    manager->Eat();
    Seconds(1.9f);
    Health* nearHealth = near->gameObject->GetComponent<Health>();
    float last = nearHealth->health;
    // Steps one frame at a time, keeping the health from before each frame, so that the difference
    // belongs to the first touch alone. The limit of 60 frames ends the loop if the beam never
    // arrives.
    for (int i = 0; i < 60 && near->megaHits == 0; ++i) {
        last = nearHealth->health;
        Frames(1);
    }
    // Normal enemies take 99999 a touch.
    ASSERT_EQ(near->megaHits, 1);
    EXPECT_FLOAT_EQ(last - nearHealth->health, 99999.f);
    int before = boss->megaHits;
    Seconds(1);
    // One application per frame it touches: a boss's share of megaLaserDamage / 60 adds up to the
    // whole damage value each second.
    EXPECT_NEAR(boss->megaHits - before, 60, 2);
    EXPECT_EQ(shellHealth->health, 0) << "even a bullet ordinary shots cannot hit";
    EXPECT_EQ(dropper->megaHits, 0) << "the item dropper flies through unharmed";
    EXPECT_FLOAT_EQ(dropper->gameObject->GetComponent<Health>()->health, 500);
    Input::InjectRightStick({0, 0});
}

// Damage has to follow frame time. At 600 a second a frame must take 20 at 30 frames per second,
// 10 at 60 and about 4.17 at 144; a fixed 10 a frame would give 300 and 1440 at the outer two
// rates.
TEST_F(MegaLaser, ABossLosesTheDamageValueEachSecondInTheBeamAtAnyFrameRate) {
    PlayToAction();
    stats->playerStatsData.megaLaserMaxPart = 1;
    tank->megaLaserDamage = 600;
    GameObject* g = scene->CreateGameObject("Boss");
    g->tag = "Enemy";
    g->transform->localPosition = {tank->transform->position().x, 5, 0};
    g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 1};
    auto* health = g->AddComponent<Health>();
    // The three rounds take about 2700 in total, so the boss stays alive throughout.
    health->health = 100000;
    auto* damage = g->AddComponent<TakeDamageSystem>();
    damage->healthComponent = health;
    auto* boss = g->AddComponent<BossController>();
    boss->takeDamageSystem = damage;
    Input::InjectRightStick({0, 1});
    manager->Eat();
    // The 2 seconds of charge and half a second of beam, so contact is steady before measuring
    // starts.
    Seconds(2.5f);
    ASSERT_TRUE(tank->megaLaserController->isFiring);
    // One second of the beam at each display rate, one after another within the beam's time.
    for (float rate : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(rate);
        float before = health->health;
        FramesAt(rate, 1);
        // If the beam had run out during the second, the loss would fall short for a reason
        // unrelated to frame rate.
        ASSERT_TRUE(tank->megaLaserController->isFiring);
        EXPECT_NEAR(before - health->health, 600, 1) << "megaLaserDamage per second of contact";
        before = health->health;
        // Half the time must cost half the health, 15 frames at the lowest rate and 72 at the
        // highest.
        FramesAt(rate, 0.5f);
        EXPECT_NEAR(before - health->health, 300, 1);
    }
    Input::InjectRightStick({0, 0});
}
