/*
 * Exercises the survival controller through real frames in three groups: the order in which waves
 * are chosen, the stopwatch that measures how long the player lasts, and the searches that pick a
 * target for homing weapons or similar callers. The wave order is read from a bare controller that
 * never plays a level. The other two groups build on LevelGame: one starts a survival game and
 * compares timer, HUD text and recorded result, the other starts a mission, empties it and places
 * its own enemies. Each of those tests has to reach the first wave before its main checks mean
 * anything.
 */
#include "level/LevelTestKit.h"

#include "level/LevelUtility.h"
#include "level/SurvivalLevelController.h"
#include "platform/ui/Text.h"
#include "toolkit/Timer.h"

namespace {
// The using-declaration in a struct makes ConfigNewWaveId callable from Order, without changing
// what it does.
struct OrderProbe : SurvivalLevelController {
    using SurvivalLevelController::ConfigNewWaveId;
};

// Steps a fresh probe and notes waveId after each call, so the first entry is the wave chosen by
// the first call. The waves are default-constructed, since just their number matters here.
std::vector<int> Order(Scene& scene, int waves, int steps) {
    auto* probe = scene.CreateGameObject("Probe")->AddComponent<OrderProbe>();
    probe->levelData.waves.resize(size_t(waves));
    std::vector<int> out;
    for (int i = 0; i < steps; ++i) {
        probe->ConfigNewWaveId();
        out.push_back(probe->waveId);
    }
    return out;
}

// Both ends are included: Range(9, 12) gives 9, 10, 11, 12. A start above the end gives an empty
// list.
std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}
std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> r;
    for (auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}
}  // namespace

TEST_F(SceneTest, SurvivalPlaysItsWavesOnceThenTheLast21ForEver) {
    // With 30 waves, the wave after 29 is 30 - 21 = 9, and 9 to 29 then repeats. With 21 waves the
    // same sum gives 0. With 5 it would give -16, so the order restarts at 0.
    struct Case {
        int waves;
        std::vector<int> order;
    } cases[] = {
        {30, Concat({Range(0, 29), Range(9, 29), Range(9, 12)})},
        {21, Concat({Range(0, 20), Range(0, 20), Range(0, 3)})},
        // A file shorter than the roll-back starts again at its first wave instead of before it.
        {5, Concat({Range(0, 4), Range(0, 4), Range(0, 4)})},
        {1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waves);
        // The expected list also sets the number of calls: the first case makes 30 + 21 + 4 = 55,
        // enough to see the second roll-back.
        EXPECT_EQ(Order(*scene, c.waves, int(c.order.size())), c.order);
    }
    EXPECT_FALSE(Logged("NextIndex"));
}

namespace {
class Survival : public LevelGame {
protected:
    void SetUp() override {
        LevelGame::SetUp();
        missionText = scene->CreateGameObject("MissionText")->AddComponent<Text>();
        // The HUD writes the stopwatch into this Text, which is how the tests read it. The base
        // SetUp has to run first, as it provides the scene and the HUD.
        hud->missionText = missionText;
    }
    Text* missionText = nullptr;
};
}  // namespace

TEST_F(Survival, TheStopwatchRunsFromTheFirstActionThroughDeathsAndStopsAtTheEnd) {
    StartSurvival(Level(0, {Wave(30, {{"Enemy-Fighter", 5}})}, ""));
    EXPECT_EQ(hud->announces.front(), "SURVIVAL");
    Seconds(0.3f);
    EXPECT_EQ(missionText->text, "0:00");
    ASSERT_TRUE(UntilFirstWave());
    // The extra 0.1 keeps the check clear of the moment when the display changes from 0:02 to
    // 0:03.
    Seconds(3.1f);
    EXPECT_EQ(missionText->text, "0:03");
    // Two lives make the first death lead to another life and the second one end the game.
    tank->lives = 2;
    tank->Die();
    Seconds(2);  // waiting for the screen to clear and the next life
    auto* survival = static_cast<SurvivalLevelController*>(level());
    // 3.1 seconds before the death and 2 after it make about 5.1, so a timer that paused during
    // the wait would fail here.
    EXPECT_GT(survival->timer->time, 4.9f);
    ASSERT_TRUE(Until(State::WAVE_EXISTING, 5));
    tank->Die();  // the last life
    for (int f = 0; f < 15 * 60 && gc->state == GameController::State::INGAME; ++f) Frames(1);
    ASSERT_EQ(gc->state, GameController::State::GAMEOVER);
    // In survival, mapReached carries the time survived instead of a map number.
    float survived = stats->lastLevelData.mapReached;
    EXPECT_GT(survived, 6);
    EXPECT_EQ(hud->gameOverTexts, 1);
    EXPECT_FALSE(Logged("State out of control"));
}

TEST_F(Survival, TheStopwatchStopsWhenTheTimeSurvivedIsRecorded) {
    StartSurvival(Level(0, {Wave(30, {{"Enemy-Fighter", 5}})}, ""));
    ASSERT_TRUE(UntilFirstWave());
    Seconds(2);
    auto* survival = static_cast<SurvivalLevelController*>(level());
    tank->Die();
    for (int f = 0; f < 10 * 60 && hud->gameOverTexts == 0; ++f) Frames(1);
    ASSERT_EQ(hud->gameOverTexts, 1);  // the game-over text is up: the time is recorded
    float at = survival->timer->time;
    EXPECT_FLOAT_EQ(stats->lastLevelData.mapReached, at);
    // The game keeps running for half a second after the record, so a timer still ticking would
    // differ from `at`.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(survival->timer->time, at);
}

namespace {
class Targets : public LevelGame {
protected:
    void SetUp() override {
        LevelGame::SetUp();
        // The single enemy of the first wave is killed so that each test starts with just the
        // enemies it puts in.
        StartMission(Level(100, {Wave(100, {{"Enemy-Fighter", 1}})}));
        ASSERT_TRUE(UntilFirstWave());
        KillAll();
        utility = level()->levelUtility.get();
        ASSERT_NE(utility, nullptr);
    }
    standin::Enemy* Put(const char* name, Vector3 at) {
        level()->DoSpawnEnemy(Templates::Find(name));
        // Relies on the spawn adding its enemy at the end of the list. It suits templates that
        // spawn one enemy; for a group, just the last would be moved.
        standin::Enemy* e = Enemies().back();
        e->transform->SetPosition(at);
        return e;
    }
    LevelUtility* utility = nullptr;
};
}  // namespace

TEST_F(Targets, NearestSearchesSkipGroundUnitsOrTheCurrentTarget) {
    // Seen from (0, -8), the tank is 1 away, the bomber about 7.3 and the fighter about 11. The
    // search without ground units must therefore pass over the closest enemy.
    standin::Enemy* ground = Put("Enemy-Tank", {0, -7, 0});
    standin::Enemy* far = Put("Enemy-Fighter", {1, 3, 0});
    standin::Enemy* near = Put("Enemy-Bomber", {-2, -1, 0});
    Vector3 from{0, -8, 0};
    EXPECT_EQ(utility->FindNearestCanDamageEnemyButTankTransform(from), near->transform);
    EXPECT_EQ(utility->FindNearestDifferentCanDamageEnemyTransform(from, nullptr), ground->transform);
    EXPECT_EQ(utility->FindNearestDifferentCanDamageEnemyTransform(from, ground->transform), near->transform);
    near->Kill();
    ground->Kill();
    EXPECT_EQ(utility->FindNearestCanDamageEnemyButTankTransform(from), far->transform);
    far->Kill();
    EXPECT_EQ(utility->FindNearestCanDamageEnemyButTankTransform(from), nullptr);
}

TEST_F(Targets, TheRandomTargetIsAnotherEnemyAndNeverARisingBigMissile) {
    standin::Enemy* current = Put("Enemy-Fighter", {0, 0, 0});
    EXPECT_EQ(utility->FindRandomDifferentCanDamageEnemyTransform(current->transform), nullptr);
    level()->DoSpawnEnemy(Templates::Find("Enemy-Big-Missile"));  // five, rising
    EXPECT_EQ(Enemies().size(), 6u);
    EXPECT_EQ(utility->FindRandomDifferentCanDamageEnemyTransform(current->transform), nullptr);
    // Listed twice with the current target beside it: one draw among the others, never a hang.
    standin::Enemy* other = Put("Enemy-Bomber", {1, 1, 0});
    level()->normalEnemyControllers.push_back(other);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(utility->FindRandomDifferentCanDamageEnemyTransform(current->transform), other->transform);
    Seconds(1.1f);  // the missiles have turned to fall
    bool missile = false;
    // The draw is random, so the results of fifty tries are gathered and a single different answer
    // is enough.
    for (int i = 0; i < 50; ++i)
        missile |=
            utility->FindRandomDifferentCanDamageEnemyTransform(current->transform) != other->transform;
    EXPECT_TRUE(missile);
}

TEST_F(Targets, ABossAnswersWhileItIsListed) {
    auto* boss = scene->CreateGameObject("Boss")->AddComponent<standin::Boss>();
    boss->isReady = true;  // in position and fighting
    level()->AddBoss(boss);
    // The fighter stands 1 unit from the search point, yet both searches are expected to answer
    // with the boss.
    Put("Enemy-Fighter", {0, -7, 0});
    EXPECT_EQ(utility->FindNearestCanDamageEnemyButTankTransform({0, -8, 0}), boss->transform);
    EXPECT_EQ(utility->FindRandomDifferentCanDamageEnemyTransform(nullptr), boss->transform);
}
