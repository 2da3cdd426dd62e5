#include "level/LevelTestKit.h"

#include "backgrounds/BackgroundsController.h"
#include "level/WaveController.h"
#include "pool/PoolManager.h"

namespace {
using GState = GameController::State;

// Kills every enemy on screen each second until the level reaches `state`.
class LevelFlow : public LevelGame {
protected:
    bool KillUntil(State state, float limit = 120) {
        for (int s = 0; s < int(limit); ++s) {
            if (Until(state, 1)) return true;
            KillAll();
        }
        return false;
    }
    // Quits from the pause screen, then plays `next` as mission 1.
    void ForceQuitAndReplay(const LevelJson& next) {
        gc->OnClickMenu_InGameScreen();
        gc->OnClickMenu_PauseScreen();
        Frames(1);
        StartMission(next);
    }
};
}  // namespace

TEST_F(LevelFlow, AMissionPlaysItsWavesThenTheBossThenEnds) {
    StartMission(Level(8, {Wave(2, {{"Enemy-Fighter", 3}}), Wave(2, {{"Enemy-Helicopter", 2}})}));
    EXPECT_EQ(gc->state, GState::INGAME);
    EXPECT_EQ(level()->state, State::STARTING);
    ASSERT_FALSE(hud->announces.empty());
    EXPECT_EQ(hud->announces.front(), "MISSION 1");
    ASSERT_TRUE(Until(State::WAVE_EXISTING, 2));
    EXPECT_EQ(level()->waveId, 0);
    ASSERT_TRUE(KillUntil(State::WARNING_BOSS_AND_SLOW_MAP));
    EXPECT_TRUE(level()->isLevelLengthReached);
    EXPECT_FALSE(level()->currentWave);  // the wave running when the length elapsed stopped at once
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10));
    EXPECT_FLOAT_EQ(gc->backgroundController->speed, 0);
    EXPECT_EQ(hud->bossBarsShown, 1);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_TRUE(Boss()->shooting);
    stats->tempProgress.score = 1234;
    Boss()->Kill();
    EXPECT_EQ(level()->state, State::BOSS_DYING);
    ASSERT_TRUE(Until(State::LEVEL_FINISHING, 2));
    Seconds(3 + gc->missionCompleteTime + 0.2f);
    EXPECT_EQ(gc->state, GState::FINISHLEVEL);
    EXPECT_EQ(hud->announces.back(), "MISSION COMPLETED");
    // Three lives left: 15000 on top of the score; lastScore holds the score without it.
    EXPECT_EQ(stats->tempProgress.score, 1234 + 15000);
    EXPECT_FLOAT_EQ(stats->lastLevelData.lastScore, 1234);
    Frames(1);
    EXPECT_FALSE(gc->levelController);
}

TEST_F(LevelFlow, AWaveEndsOnlyAfterItsLastGroupAndTheNextStartsASecondLater) {
    StartMission(Level(
        100, {Wave(4, {{"Enemy-Fighter", 1}, {"Enemy-Helicopter", 3}}), Wave(4, {{"Enemy-Bomber", 2}})}));
    ASSERT_TRUE(Until(State::WAVE_EXISTING, 2));
    KillAll();  // both groups' first enemies
    Seconds(1);
    EXPECT_EQ(level()->state, State::WAVE_EXISTING);  // the second group still has two to send
    Seconds(1.1f);
    KillAll();
    EXPECT_EQ(level()->state, State::WAVE_EXISTING);
    EXPECT_EQ(level()->waveId, 0);
    Seconds(2);  // the third enemy of the second group, at 4 s
    EXPECT_EQ(stats->lastLevelData.enemiesSpawned, 4);
    EXPECT_EQ(level()->state, State::WAVE_REINITING);
    Seconds(0.9f);
    EXPECT_EQ(level()->waveId, 0);
    Seconds(0.2f);
    EXPECT_EQ(level()->state, State::WAVE_EXISTING);
    EXPECT_EQ(level()->waveId, 1);
}

TEST_F(LevelFlow, TheNextWaveStartsWithTwoEnemiesOfTheLastOneAlive) {
    StartMission(Level(100, {Wave(1, {{"Enemy-Fighter", 4}}), Wave(1, {{"Enemy-Bomber", 2}})}));
    ASSERT_TRUE(Until(State::WAVE_ENDING, 3));
    ASSERT_EQ(Enemies().size(), 4u);
    Seconds(0.5f);
    EXPECT_EQ(level()->state, State::WAVE_ENDING);  // four left: the next wave waits
    Enemies()[0]->Kill();
    Seconds(0.5f);
    EXPECT_EQ(level()->state, State::WAVE_ENDING);  // three
    Enemies()[0]->Kill();
    ASSERT_TRUE(Until(State::WAVE_EXISTING, 1.5f));
    EXPECT_EQ(level()->waveId, 1);
    EXPECT_EQ(Enemies().size(), 3u);  // the two old ones fight on beside the new one
}

TEST_F(LevelFlow, WhenTheLengthElapsesMidWaveTheBossWaitsForAnEmptyScreen) {
    StartMission(Level(2, {Wave(10, {{"Enemy-Fighter", 6}})}));
    ASSERT_TRUE(Until(State::WAVE_EXISTING, 2));
    ASSERT_TRUE(Until(State::WAVE_ENDING, 3));
    int spawned = stats->lastLevelData.enemiesSpawned;
    EXPECT_FALSE(level()->currentWave);
    Seconds(3);
    EXPECT_EQ(stats->lastLevelData.enemiesSpawned, spawned);  // the wave stopped at once
    standin::Bullet* bullet = standin::FireBullet({0, 8, 0});
    ASSERT_NE(bullet, nullptr);
    KillAll();
    Seconds(0.5f);
    EXPECT_EQ(level()->state, State::WAVE_ENDING);  // one enemy bullet is still falling
    bullet->Die();
    Frames(2);
    EXPECT_EQ(level()->state, State::WARNING_BOSS_AND_SLOW_MAP);
    EXPECT_EQ(hud->warningSounds, 1);
}

TEST_F(LevelFlow, ABombDuringTheRestartDelaysTheNextWaveToTwoSecondsAfterIt) {
    StartMission(Level(100, {Wave(0.5f, {{"Enemy-Fighter", 1}}), Wave(1, {{"Enemy-Bomber", 2}})}));
    ASSERT_TRUE(Until(State::WAVE_REINITING, 2));
    Seconds(0.5f);
    tank->OnClickBomb();
    level()->PlayerUseBomb_FromPlayerController();
    EXPECT_EQ(level()->state, State::WAVE_BOMBED);
    EXPECT_TRUE(Enemies().empty());  // the stand-ins die to the bomb
    Seconds(1.1f);
    EXPECT_EQ(level()->state, State::WAVE_REINITING);  // the old restart found WAVE_BOMBED: nothing
    EXPECT_EQ(level()->waveId, 0);
    Seconds(0.8f);
    EXPECT_EQ(level()->waveId, 0);
    Seconds(0.2f);
    EXPECT_EQ(level()->state, State::WAVE_EXISTING);
    EXPECT_EQ(level()->waveId, 1);
}

TEST_F(LevelFlow, DyingInTheBossFightStopsTheBossUntilTheNewTankActs) {
    StartMission(Level(1, {Wave(5, {{"Enemy-Fighter", 1}})}));
    ASSERT_TRUE(Until(State::WAVE_ENDING, 3));
    KillAll();
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10));
    standin::Boss* boss = Boss();
    standin::Bullet* bullet = standin::FireBullet({0, 5, 0});
    ASSERT_TRUE(boss && bullet && boss->shooting && bullet->chasing);
    tank->Die();
    EXPECT_EQ(level()->state, State::BOSS_SPAWNED_PLAYER_DIE);
    EXPECT_FALSE(boss->shooting);
    EXPECT_FALSE(bullet->chasing);
    EXPECT_EQ(tank->newLiveRequests, 1);
    EXPECT_EQ(Boss(), boss);  // not cleared
    Seconds(standin::kNewLiveTime + 0.1f);
    EXPECT_EQ(level()->state, State::BOSS_SPAWNED);
    EXPECT_FALSE(boss->shooting);  // the new tank is not in action yet
    Seconds(standin::kPrepareTime);
    EXPECT_TRUE(boss->shooting);
}

TEST_F(LevelFlow, LosingTheLastLifeWhileTheBossExplodesEndsInGameOver) {
    StartMission(Level(1, {Wave(5, {{"Enemy-Fighter", 1}})}));
    ASSERT_TRUE(Until(State::WAVE_ENDING, 3));
    KillAll();
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10));
    tank->lives = 1;
    Boss()->Kill();
    tank->Die();
    EXPECT_EQ(level()->state, State::BOSS_DYING_PLAYER_DIE);
    ASSERT_TRUE(Until(State::LEVEL_FINISHING_PLAYER_DIE, 2));
    Seconds(3 + gc->gameOverStopMusicTime + gc->waitAnnounceTime + 0.2f);
    EXPECT_EQ(gc->state, GState::GAMEOVER);
    EXPECT_EQ(hud->gameOverTexts, 1);
    for (const std::string& a : hud->announces) EXPECT_NE(a, "MISSION COMPLETED");
}

TEST_F(LevelFlow, FinishingWithTwoLivesAddsTenThousand) {
    StartMission(Level(1, {Wave(5, {{"Enemy-Fighter", 1}})}));
    ASSERT_TRUE(UntilFirstWave());
    tank->Die();
    ASSERT_TRUE(Until(State::WAVE_CLEARED, 5));               // the stand-in runs away and leaves
    ASSERT_TRUE(Until(State::WARNING_BOSS_AND_SLOW_MAP, 3));  // the new tank acts: the length is over
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10));
    stats->tempProgress.score = 700;
    Boss()->Kill();
    Seconds(standin::kBossExplodeTime + 3 + gc->missionCompleteTime + 0.2f);
    EXPECT_EQ(gc->state, GState::FINISHLEVEL);
    EXPECT_EQ(stats->tempProgress.score, 700 + 10000);
    EXPECT_FLOAT_EQ(stats->lastLevelData.lastScore, 700);
}

TEST_F(LevelFlow, ABigMissileSpawnSendsFiveAndCountsFive) {
    StartMission(Level(100, {Wave(5, {{"Enemy-Big-Missile", 1}})}));
    ASSERT_TRUE(UntilFirstWave());
    std::vector<standin::Enemy*> missiles = Enemies();
    ASSERT_EQ(missiles.size(), 5u);
    // In spawn order: the middle, two to the left, two to the right, mirrored, each its margin inside the
    // side edges.
    float x[5];
    for (size_t i = 0; i < 5; ++i) {
        x[i] = missiles[i]->transform->position().x;
        EXPECT_LE(std::fabs(x[i]) + missiles[i]->x, gc->playZone.right + 1e-4f);
    }
    EXPECT_FLOAT_EQ(x[0], 0);
    EXPECT_LT(x[2], x[1]);
    EXPECT_LT(x[1], 0);
    EXPECT_FLOAT_EQ(x[3], -x[1]);
    EXPECT_FLOAT_EQ(x[4], -x[2]);
    // Five spawns, so that killing all five is 100 % and never more.
    EXPECT_EQ(stats->lastLevelData.enemiesSpawned, 5);
    KillAll();
    EXPECT_EQ(stats->lastLevelData.enemiesDestroyed, 5);
}

TEST_F(LevelFlow, ASecondGroundUnitIsNotSentButCounts) {
    StartMission(Level(100, {Wave(1, {{"Enemy-Tank", 2}, {"Enemy-Fighter", 3}})}));
    ASSERT_TRUE(Until(State::WAVE_EXISTING, 2));
    ASSERT_TRUE(level()->currentGround);
    Seconds(1.1f);
    // The wave has sent its two tanks as far as it knows and ends; only one is on screen.
    int tanks = 0;
    for (standin::Enemy* e : Enemies()) tanks += e->isGround ? 1 : 0;
    EXPECT_EQ(tanks, 1);
    EXPECT_NE(level()->state, State::WAVE_EXISTING);
    EXPECT_EQ(stats->lastLevelData.enemiesSpawned, 4);
}

TEST_F(LevelFlow, TheGroundWarningNamesTheSideOfTheUnitThatCame) {
    StartMission(Level(100, {Wave(5, {{"Enemy-Tank", 1}})}));
    ASSERT_TRUE(UntilFirstWave());
    NormalEnemyController* unit = level()->currentGround.get();
    ASSERT_NE(unit, nullptr);
    bool left = unit->transform->position().x <= 0;
    Seconds(0.6f);
    ASSERT_EQ(hud->groundWarnings.size(), 1u);
    EXPECT_EQ(hud->groundWarnings[0], left);

    // A unit gone within the half second is not warned of, and the warning never reads another unit.
    ForceQuitAndReplay(Level(100, {Wave(5, {{"Enemy-Dozer", 1}})}));
    hud->groundWarnings.clear();
    ASSERT_TRUE(UntilFirstWave());
    ASSERT_TRUE(level()->currentGround);
    static_cast<standin::Enemy*>(level()->currentGround.get())->Kill();
    Seconds(0.6f);
    EXPECT_TRUE(hud->groundWarnings.empty());

    // Killed and at once reused from the pool as the next ground unit: one warning, for the new one.
    Prefab dozer = Templates::Find("Enemy-Dozer");
    while (PoolManager::instance->ParkedCount("Enemy-Dozer") > 0)
        PoolManager::PoolInstantiate(dozer, nullptr);
    level()->DoSpawnEnemy(dozer);
    ASSERT_TRUE(level()->currentGround);
    Ref<NormalEnemyController> reused = level()->currentGround;
    NormalEnemyController* first = reused.get();
    static_cast<standin::Enemy*>(first)->Kill();
    level()->DoSpawnEnemy(dozer);
    EXPECT_EQ(level()->currentGround.get(), first);  // the same pooled object
    EXPECT_FALSE(reused);                            // but a reference to its last life reads as none
    Seconds(0.6f);
    EXPECT_EQ(hud->groundWarnings.size(), 1u);
}
