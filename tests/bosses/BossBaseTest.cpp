#include <gtest/gtest.h>

#include "bosses/BossController.h"
#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "level/LevelTestKit.h"
#include "level/SpawnerController.h"
#include "platform/physics/Collider2D.h"
#include "toolkit/Countdown.h"

namespace {

// Stands as the boss's last die step; a count rather than a flag lets the death test tell one run
// from two.
struct CountExecutor : BaseExecutor {
    int runs = 0;
    void Execute() override { ++runs; }
};

// Keeps the last fraction sent to the boss bar. It starts at -1, which no health ratio gives, so a
// bar that was never updated cannot pass for an empty one.
struct BarHud : standin::Hud {
    float shown = -1;
    void UpdateHealthBoss(float percent) override { shown = percent; }
};

// A boss put together by hand in the game scene: a body with health, a main gun, one part with its own
// health, collider and gun, a die step that counts, and a move-in of one second.
class BossBase : public LevelGame {
protected:
    void SetUp() override {
        LevelGame::SetUp();
        GameObject* root = scene->CreateGameObject("TestBoss", gc->enemiesParent);
        boss = root->AddComponent<BossController>();
        boss->collider = root->AddComponent<BoxCollider2D>();
        boss->collider->isTrigger = true;
        health = root->AddComponent<Health>();
        health->health = 100;
        max = root->AddComponent<MaxHealth>();
        auto* setMax = root->AddComponent<SetMaxHealthExecutor>();
        setMax->health = health;
        setMax->maxHealth = max;
        boss->maxHealthExecutor = setMax;
        damage = root->AddComponent<TakeDamageSystem>();
        damage->healthComponent = health;
        auto* die = root->AddComponent<BossDieExecutor>();
        die->bossController = boss;
        damage->destroyExecutor = die;
        bar = root->AddComponent<UpdateBossHealthUISystem>();
        bar->maxHealth = max;
        damage->updateUISystem = bar;
        boss->takeDamageSystem = damage;
        boss->spawner = root->AddComponent<SpawnerController>();
        basicDie = root->AddComponent<CountExecutor>();
        boss->basicDieExecutor = basicDie;
        GameObject* explodeArea = scene->CreateGameObject("ExplodeArea", root->transform);
        auto* area = explodeArea->AddComponent<BoxCollider2D>();
        area->SetEnabled(false);
        area->size = {2, 1};
        boss->explodeColliders.push_back(area);

        GameObject* partObject = scene->CreateGameObject("Part", root->transform);
        part = partObject->AddComponent<BossPartController>();
        part->collider = partObject->AddComponent<BoxCollider2D>();
        part->collider->isTrigger = true;
        part->spawner = partObject->AddComponent<SpawnerController>();
        partHealth = partObject->AddComponent<Health>();
        partHealth->health = 20;
        auto* partDamage = partObject->AddComponent<TakeDamageSystem>();
        partDamage->healthComponent = partHealth;
        part->takeDamageSystem = partDamage;
        boss->defaultBossParts.push_back(part);

        auto* movement = root->AddComponent<BossMovementController>();
        movement->bossController = boss;
        movement->goToPositionTime = 1;
        boss->ManualStart();
        // The fight is against a tank in action: guns held off come back only while it acts.
        tank->playerState = PlayerController::PlayerState::ACTION;
    }

    // Both helpers need the body and the part to agree, so a false answer only says that at least
    // one of the two is off. Where both must be off, check them one by one as the first test does.
    bool Hittable() { return boss->collider->enabled() && part->collider->enabled(); }
    bool GunsOn() { return boss->spawner->isActivating && part->spawner->isActivating; }

    BossController* boss = nullptr;
    BossPartController* part = nullptr;
    Health* health = nullptr;
    Health* partHealth = nullptr;
    MaxHealth* max = nullptr;
    TakeDamageSystem* damage = nullptr;
    UpdateBossHealthUISystem* bar = nullptr;
    CountExecutor* basicDie = nullptr;
};

// The checks at 0.9 and 1.1 seconds bracket the one-second move-in. Before it ends the boss also
// offers no target, even to a caller that has no current one.
TEST_F(BossBase, EntersUnhittableWithGunsOffAndBecomesReadyAfterItsMoveIn) {
    EXPECT_FALSE(boss->isReady);
    EXPECT_FALSE(boss->collider->enabled());
    EXPECT_FALSE(part->collider->enabled());
    EXPECT_FALSE(boss->spawner->isActivating);
    EXPECT_FLOAT_EQ(max->maxHealth, 100);
    Seconds(0.9f);
    EXPECT_FALSE(boss->isReady);
    EXPECT_FALSE(Hittable());
    EXPECT_EQ(boss->FindDifferentCanDamageTransform(nullptr), nullptr);
    Seconds(0.2f);
    EXPECT_TRUE(boss->isReady);
    EXPECT_TRUE(Hittable());
    EXPECT_TRUE(GunsOn());
}

// Each bomb takes 5 from the body and 5 from the part: 100 to 95 to 90, and 20 to 15 after the
// first. The second falls 1 second after the first, so the guns are still off at 2.9 seconds and
// on at 3.1; a timer restarted by the second bomb would hold them off until 4.
TEST_F(BossBase, BombHurtsBossAndPartsAndGunsResumeThreeSecondsAfterTheFirstBomb) {
    Seconds(1.1f);
    boss->PlayerUseBomb_FromLevelController();
    EXPECT_FALSE(GunsOn());
    EXPECT_FLOAT_EQ(health->health, 95);
    EXPECT_FLOAT_EQ(partHealth->health, 15);
    Seconds(1);
    boss->PlayerUseBomb_FromLevelController();  // a second bomb within the 3 seconds
    EXPECT_FLOAT_EQ(health->health, 90);
    Seconds(1.9f);
    EXPECT_FALSE(GunsOn());
    Seconds(0.2f);
    EXPECT_TRUE(GunsOn()) << "back 3 seconds after the first bomb";
}

TEST_F(BossBase, BombResumeDoesNothingOnceTheBossIsDying) {
    Seconds(1.1f);
    boss->PlayerUseBomb_FromLevelController();
    Seconds(1);
    boss->BossDie();
    Seconds(2.5f);
    EXPECT_FALSE(boss->spawner->isActivating);
    EXPECT_FALSE(part->spawner->isActivating);
    boss->TryActivateSpawnBullet_FromLevelController();
    EXPECT_FALSE(GunsOn());
}

// Guns held off by a bomb came back at the bomb's end with the new tank still driving in, and at the
// new tank's action within a bomb's pause. Either way they wait for both.
TEST_F(BossBase, GunsHeldOffWaitForTheBombsEndAndForTheTanksAction) {
    Seconds(1.1f);
    boss->PlayerUseBomb_FromLevelController();
    tank->playerState = PlayerController::PlayerState::PREPARING;  // died after the bomb
    boss->DeactivateSpawnBullet();
    Seconds(3.1f);
    EXPECT_FALSE(GunsOn()) << "the bomb's end does not start them for a tank driving in";
    tank->playerState = PlayerController::PlayerState::ACTION;
    boss->TryActivateSpawnBullet_FromLevelController();
    EXPECT_TRUE(GunsOn()) << "the new tank acts";

    boss->PlayerUseBomb_FromLevelController();
    Seconds(1);
    boss->TryActivateSpawnBullet_FromLevelController();
    EXPECT_FALSE(GunsOn()) << "a tank acting within the bomb's pause waits for its end";
    Seconds(2.1f);
    EXPECT_TRUE(GunsOn());
}

TEST_F(BossBase, MegaLaserDealsItsDamagePerSecondTimesTheStep) {
    Seconds(1.1f);
    tank->megaLaserDamage = 120;
    // The laser hits once a simulation step, whatever the frame rate: 120 a second is 2 a step.
    for (float frame : {1.f / 30, 1.f / 120}) {
        SCOPED_TRACE(frame);
        scene->Frame(frame);
        float before = health->health, partBefore = partHealth->health;
        boss->MegaLaserHit();
        EXPECT_FLOAT_EQ(health->health, before - 2) << "a sixtieth of a second: 120 / 60";
        part->MegaLaserHit();
        EXPECT_FLOAT_EQ(partHealth->health, partBefore - 2);
    }
}

TEST_F(BossBase, HealthBarShowsHealthOverMaximumAndGuardsAMissingMaximum) {
    // The recording screen has to replace the one the UI holds before any damage is dealt, or the
    // update would go to the old screen.
    auto* screen = ui->inGameScreen->gameObject->AddComponent<BarHud>();
    ui->inGameScreen = screen;
    Seconds(1.1f);
    boss->PlayerBulletHit_FromPlayerBullet(25);
    EXPECT_FLOAT_EQ(screen->shown, 0.75f);
    max->maxHealth = 0;  // no maximum: the bar keeps what it showed, after a log line
    boss->PlayerBulletHit_FromPlayerBullet(1);
    EXPECT_FLOAT_EQ(screen->shown, 0.75f);
    bool logged = false;
    for (const std::string& l : logs) logged |= l.find("no max health") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(BossBase, DeathSequenceRunsOnceWithSmallExplosionsThenTheFinalExplosion) {
    Seconds(1.1f);
    boss->PlayerBulletHit_FromPlayerBullet(100);  // the killing hit runs the die step
    ASSERT_TRUE(boss->isBossDieExecuted);
    EXPECT_FALSE(Hittable());
    EXPECT_FALSE(boss->spawner->isActivating);
    EXPECT_EQ(boss->FindCanDamageTransform(), nullptr);
    boss->BossDie();  // a second call changes nothing
    damage->TakeDamage(5);
    Seconds(2);
    // One repeating timer for the dying sound (played several times by now) and one for the small
    // explosions.
    int repeating = 0;
    for (Countdown* c : boss->gameObject->GetComponents<Countdown>())
        repeating += c->autoRestart && !c->isRemoved();
    EXPECT_EQ(repeating, 2);
    int halfway = boss->miniExplosionCount();
    EXPECT_GT(halfway, 60) << "one per frame at the default period";
    Seconds(1.9f);
    EXPECT_GT(boss->miniExplosionCount(), halfway);
    EXPECT_EQ(basicDie->runs, 0);
    Seconds(0.2f);
    EXPECT_EQ(basicDie->runs, 1);
    Seconds(2);
    EXPECT_EQ(basicDie->runs, 1);
    boss->TryActivateSpawnBullet_FromLevelController();
    EXPECT_FALSE(boss->spawner->isActivating);
}

TEST_F(BossBase, DifferentTargetNeverAnswersTheCurrentOne) {
    GameObject* second = scene->CreateGameObject("Part2", boss->transform);
    auto* part2 = second->AddComponent<BossPartController>();
    boss->defaultBossParts.push_back(part2);
    auto* getter = boss->gameObject->AddComponent<DifferentCanDamageTransformGetter>();
    getter->bossController = boss;
    boss->differentCanDamageTransformGetter = getter;
    Seconds(1.1f);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(boss->FindDifferentCanDamageTransform(part->transform), part2->transform);
    scene->Destroy(second);
    Frames(1);
    // One part left: the boss itself, unless the boss is the current target.
    EXPECT_EQ(boss->FindDifferentCanDamageTransform(part->transform), boss->transform);
    EXPECT_EQ(boss->FindDifferentCanDamageTransform(boss->transform), part->transform);
    EXPECT_EQ(boss->defaultBossParts.size(), 1u);
    scene->Destroy(part->gameObject);
    Frames(1);
    EXPECT_EQ(boss->FindDifferentCanDamageTransform(boss->transform), nullptr);
}

}  // namespace
