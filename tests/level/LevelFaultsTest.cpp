/*
 * Disturbs running missions at awkward moments and checks that the level still moves on to a
 * usable state. Most tests start a short level, advance frames to a chosen state, step in through
 * the tank, the boss, a bomb or the menu, then advance again and compare states, lives, counters
 * and logs. Waiting for the first wave comes before killing, since there is nobody to kill
 * earlier, and the waits have limits, so a stuck level fails instead of hanging. The last two
 * tests check missing templates without playing a mission.
 */
#include "level/LevelTestKit.h"

#include "level/LevelTemplateCheck.h"
#include "level/PrefabList.h"
#include "platform/Scene.h"

// The level's recoveries from the dead ends and slips of its own rules.

namespace {
using GState = GameController::State;

class LevelFaults : public LevelGame {
protected:
    // A mission whose first wave ends at once and whose length elapses at `length` seconds.
    void StartShort(float length) {
        // A wave of one enemy can end in the frame it starts. Tests therefore wait with
        // UntilFirstWave, which looks at waveId, because a wait for WAVE_EXISTING could miss it.
        StartMission(Level(length, {Wave(1, {{"Enemy-Fighter", 1}}), Wave(1, {{"Enemy-Fighter", 2}})}));
    }
    // The kill is needed because the boss waits for an empty screen. A failed ASSERT leaves only
    // this helper, and the calling test runs on.
    void ToBossFight() {
        StartShort(1);
        ASSERT_TRUE(UntilFirstWave());
        KillAll();
        ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10));
    }
};
}  // namespace

// A death between two waves used to leave the level waiting for a restart it would never make.
TEST_F(LevelFaults, DeathBetweenWavesGivesTheNextLifeAndTheWavesGoOn) {
    for (State at : {State::WAVE_REINITING, State::WAVE_BOMBED}) {
        SCOPED_TRACE(LevelController::StateName(at));
        StartShort(100);
        ASSERT_TRUE(Until(State::WAVE_REINITING, 3));
        // WAVE_BOMBED is reached from the restart: the bomb is reported to the level while it is
        // in WAVE_REINITING.
        if (at == State::WAVE_BOMBED) level()->PlayerUseBomb_FromPlayerController();
        ASSERT_EQ(level()->state, at);
        tank->Die();
        EXPECT_EQ(level()->state, State::PLAYER_DIE_WAVE_CLEARING);
        ExpectNextLifeThenWaves();
        EXPECT_FALSE(Logged("State out of control"));
        QuitToMenu();
        // The tank outlives the mission, and ExpectNextLifeThenWaves expects exactly one request,
        // so the second pass must count from zero.
        tank->newLiveRequests = 0;
    }
}

TEST_F(LevelFaults, DeathWhileTheBossComesInStartsTheFightWithTheTankDead) {
    StartShort(1);
    ASSERT_TRUE(UntilFirstWave());
    KillAll();
    ASSERT_TRUE(Until(State::BOSS_COMING_IN, 10));
    tank->Die();  // the boss needs a second to come in; the new life two
    EXPECT_EQ(tank->newLiveRequests, 1);
    // The entrance is shorter than the wait for a new life, so the boss arrives first and must
    // hold its fire.
    ASSERT_TRUE(Until(State::BOSS_SPAWNED_PLAYER_DIE, 2));
    ASSERT_NE(Boss(), nullptr);
    EXPECT_FALSE(Boss()->shooting);
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 3));
    // The new life restores BOSS_SPAWNED, but the boss shoots only once the new tank is in action,
    // kPrepareTime later.
    Seconds(standin::kPrepareTime + 0.1f);
    EXPECT_TRUE(Boss()->shooting);
    EXPECT_FALSE(Logged("State out of control"));
}

TEST_F(LevelFaults, DeathDuringTheWarningWithALifeLeftLetsTheBossComeAsUsual) {
    StartShort(1);
    ASSERT_TRUE(UntilFirstWave());
    KillAll();
    ASSERT_TRUE(Until(State::WARNING_BOSS_AND_SLOW_MAP, 10));
    tank->Die();
    EXPECT_EQ(tank->newLiveRequests, 1);
    ASSERT_TRUE(Until(State::BOSS_SPAWNED, 10));  // the life came back before the boss was in place
    // Checked with no extra wait: the boss must already be shooting when BOSS_SPAWNED is first
    // seen.
    EXPECT_TRUE(Boss()->shooting);
    EXPECT_FALSE(Logged("State out of control"));
}

TEST_F(LevelFaults, LastLifeLostWhileTheBossComesInEndsInGameOver) {
    StartShort(1);
    ASSERT_TRUE(UntilFirstWave());
    KillAll();
    ASSERT_TRUE(Until(State::WARNING_BOSS_AND_SLOW_MAP, 10));
    tank->lives = 1;
    tank->Die();
    // Until watches the level's state, not the game's, so the wait is written out here: at most 20
    // * 60 = 1200 frames, or 20 seconds.
    for (int f = 0; f < 20 * 60 && gc->state == GState::INGAME; ++f) Frames(1);
    EXPECT_EQ(gc->state, GState::GAMEOVER);
    EXPECT_EQ(hud->gameOverTexts, 1);
    EXPECT_EQ(hud->bossBarsHidden, 1);
}

TEST_F(LevelFaults, DeathWhileTheBossExplodesOrTheLevelEndsGetsItsLife) {
    for (State at : {State::BOSS_DYING, State::LEVEL_FINISHING}) {
        SCOPED_TRACE(LevelController::StateName(at));
        ToBossFight();
        Boss()->Kill();
        // Kill puts the level in BOSS_DYING at once, so only the later state needs a wait.
        if (at == State::LEVEL_FINISHING) {
            ASSERT_TRUE(Until(State::LEVEL_FINISHING, 2));
        }
        tank->Die();
        // This relies on the enum listing the _PLAYER_DIE form directly after its plain state; a
        // value inserted between them would break the check.
        EXPECT_EQ(int(level()->state), int(at) + 1);  // its _PLAYER_DIE form
        EXPECT_EQ(tank->newLiveRequests, 1);
        for (int f = 0; f < 15 * 60 && gc->state == GState::INGAME; ++f) Frames(1);
        EXPECT_EQ(gc->state, GState::FINISHLEVEL);
        EXPECT_EQ(tank->lives, 2);
        gc->OnClickContinue_FinishLevelScreen();
        gc->OnClickMain_ShopScreen();
        // StartMission fills only levelsJson[0], so the index must be 0 again for the second pass
        // to play that level after a finished mission.
        stats->tempProgress.unlockedLevelId = 0;
        tank->newLiveRequests = 0;
    }
}

// The boss never comes while enemies or bullets are on screen, whichever way the waves end.
TEST_F(LevelFaults, RestartOrBombCheckAfterTheLengthWaitsForAnEmptyScreen) {
    for (bool bomb : {false, true}) {
        SCOPED_TRACE(bomb ? "after a bomb" : "restart");
        StartMission(Level(2.5f, {Wave(1, {{"Enemy-Fighter", 2}}), Wave(1, {{"Enemy-Fighter", 2}})}));
        ASSERT_TRUE(Until(State::WAVE_REINITING, 3));
        // Without this the bomb would empty the screen and there would be nothing left for the
        // boss to wait for.
        for (standin::Enemy* e : Enemies()) e->bombProof = true;
        if (bomb) level()->PlayerUseBomb_FromPlayerController();
        ASSERT_TRUE(Until(State::WAVE_ENDING, 3));
        ASSERT_TRUE(level()->isLevelLengthReached);
        ASSERT_FALSE(Enemies().empty());
        Seconds(0.5f);
        EXPECT_EQ(level()->state, State::WAVE_ENDING);
        KillAll();
        Frames(2);
        EXPECT_EQ(level()->state, State::WARNING_BOSS_AND_SLOW_MAP);
        gc->OnClickMenu_InGameScreen();
        gc->OnClickMenu_PauseScreen();
        Frames(1);
    }
}

// The dropper is cloned under the shared enemy parent; it used to outlive its level and drop its item
// later into a level that no longer existed.
TEST_F(LevelFaults, TheDropperAndItemsLeaveWithTheLevel) {
    // The fixture sets this to 1000 to keep droppers away. Half a second brings one early in the
    // 30-second wave.
    items->spawnDropperFirstTime = 0.5f;
    StartMission(Level(100, {Wave(30, {{"Enemy-Fighter", 2}})}));
    ASSERT_TRUE(UntilFirstWave());
    Seconds(0.6f);
    ASSERT_TRUE(level()->enemyDropper);
    // Held as a Ref because it is tested after the level has gone: a Ref to a destroyed object
    // reads as false, where a raw pointer would dangle.
    Ref<GameObject> dropper = level()->enemyDropper->gameObject;
    // The dropper counts among the spawned, as its kill counts among the destroyed.
    auto* stats = scene->FindObjectOfType<GameStatsController>();
    ASSERT_NE(stats, nullptr);
    // The dropper is not in normalEnemyControllers, hence the 1. At 0.6 s only the first fighter
    // is out, so the count is 1 + 1 = 2.
    EXPECT_EQ(stats->lastLevelData.enemiesSpawned, int(level()->normalEnemyControllers.size()) + 1);
    Ref<LevelController> old = level();
    gc->OnClickMenu_InGameScreen();
    gc->OnClickMenu_PauseScreen();
    // Quitting marks the level as ending at once, but the object goes only in the next frame, so
    // this must be read before Frames(1).
    EXPECT_TRUE(old->isEnding());
    Frames(1);
    EXPECT_FALSE(dropper);
    EXPECT_FALSE(old);
    EXPECT_EQ(gc->state, GState::MENU);
    EXPECT_EQ(gc->enemiesParent->childCount(), 0);
}

TEST_F(LevelFaults, NoItemJoinsALevelThatIsEnding) {
    StartMission(Level(100, {Wave(30, {{"Enemy-Fighter", 2}})}));
    ASSERT_TRUE(UntilFirstWave());
    GameObject* g = scene->CreateGameObject("Item");
    auto* item = g->AddComponent<standin::Item>();
    level()->AddItem(item);
    EXPECT_EQ(level()->LiveItemCount(), 1);
    // The raw pointer stays usable after the quit only because no frame is played below; a
    // Frames(1) would destroy the level.
    LevelController* l = level();
    gc->OnClickMenu_InGameScreen();
    gc->OnClickMenu_PauseScreen();  // the item dies with the level
    EXPECT_EQ(l->LiveItemCount(), 0);
    auto* late = scene->CreateGameObject("Late")->AddComponent<standin::Item>();
    l->AddItem(late);
    EXPECT_EQ(l->LiveItemCount(), 0);
}

TEST_F(LevelFaults, AGroupBelowOneSendsOneEnemyAndAZeroLengthWaveDoesNotHang) {
    StartMission(
        Level(100, {Wave(0, {{"Enemy-Fighter", 0}, {"Enemy-Bomber", 3}}), Wave(1, {{"Enemy-Fighter", 2}})}));
    ASSERT_TRUE(UntilFirstWave());
    Seconds(0.2f);
    // The group of 0 sends one enemy and the group of 3 sends three, 1 + 3 = 4. With no length to
    // spread them over, all are out within 0.2 s.
    EXPECT_EQ(stats->lastLevelData.enemiesSpawned, 4);
    EXPECT_NE(level()->state, State::WAVE_EXISTING);
}

TEST_F(LevelFaults, AMissionWhoseBossOrEnemyHasNoTemplateIsRefusedAndNamed) {
    // The array counts from zero, so index 1 is the mission the messages call 2.
    gc->levelsJson[1].boss = "Boss-Unbuilt";
    gc->levelsJson[1].waves[0].aircrafts[0].id = "Enemy-Unbuilt";
    gc->survivalJson.waves[3].aircrafts[0].id = "Enemy-Unbuilt";
    logs.clear();
    LevelTemplateCheck::Prepare(*gc);
    // One message gathers all that the mission lacks, enemies before the boss, joined by
    // semicolons.
    EXPECT_TRUE(Logged(
        "Mission 2 can't be played: config/levels.json, mission 2: no template named \"Enemy-Unbuilt\"; "
        "config/levels.json, mission 2: no template named \"Boss-Unbuilt\""));
    EXPECT_TRUE(Logged(
        "Survival can't be played: config/survival.json, survival: no template named \"Enemy-Unbuilt\""));
    EXPECT_TRUE(gc->levelStartBlockers[0].empty());

    // Selects mission 2 for the briefing, again counting from zero.
    stats->tempProgress.unlockedLevelId = 1;
    gc->OnClickGo_BriefingScreen();
    EXPECT_EQ(gc->state, GState::MENU);  // refused: nothing changed
    EXPECT_FALSE(gc->levelController);
    EXPECT_TRUE(Logged("Mission 2 can't start: config/levels.json, mission 2"));
    gc->OnClickSurvival_MenuScreen();
    EXPECT_EQ(gc->state, GState::MENU);
    EXPECT_TRUE(Logged("Survival can't start: config/survival.json"));
}

TEST_F(LevelFaults, TheCheckNamesEachMissingNameOnce) {
    PrefabList* enemies = scene->CreateGameObject("E")->AddComponent<PrefabList>();
    enemies->list.push_back(Templates::Find("Enemy-Fighter"));
    LevelJson level =
        Level(10, {Wave(1, {{"Enemy-Fighter", 1}, {"Enemy-Tank", 2}}), Wave(1, {{"Enemy-Tank", 1}})});
    // Enemy-Fighter is in the list. Enemy-Tank is not, and though both waves use it, it gives one
    // entry. The boss list is null, so Boss-Blimp is the second.
    auto missing = LevelTemplateCheck::Check(level, "levels.json", "mission 4", enemies, nullptr, false);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].name, "Enemy-Tank");
    EXPECT_EQ(missing[0].where, "mission 4");
    EXPECT_EQ(missing[0].file, "levels.json");
    EXPECT_EQ(missing[1].name, "Boss-Blimp");
    // With the last argument true the boss is not looked up, which leaves Enemy-Tank alone.
    EXPECT_TRUE(LevelTemplateCheck::Check(level, "s.json", "survival", enemies, nullptr, true).size() == 1);
}
