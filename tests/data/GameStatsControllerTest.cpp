/*
 * Drives the statistics controller through its public calls and checks three things: how skill
 * points are earned and spent, which table entry each upgrade puts on the tank, and how progress
 * and settings survive storage. The fixture fills small tables and starts a temporary progress; a
 * test then edits that record, calls an update method and reads the result from the tank. The
 * storage tests write raw JSON into the test's own folder, load it, and compare the resulting
 * record, the log and the files left on disk. The temporary record is the one being played, and
 * saving copies it into the main record and the file. Language and input bindings are
 * process-wide, so whoever changes them has to put them back.
 */
#include "data/GameStatsController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "core/GameController.h"
#include "data/ProgressOf.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/SceneFixture.h"
#include "platform/Storage.h"
#include "platform/input/Input.h"
#include "player/PlayerController.h"

namespace {
// A scene with the game controller, the statistics controller and the tank, in a fresh data folder,
// with small distinct upgrade tables so each lookup shows which entry it took.
class Stats : public SceneTest {
protected:
    // The base set-up comes first because the scene it provides is used below. The data folder is
    // chosen before any component is created, and the tables are filled before the first test line
    // runs, since the expected numbers in the tests are read off them.
    void SetUp() override {
        SceneTest::SetUp();
        // The folder carries the running test's name, so two tests of this fixture never share
        // files. Clearing it first removes what an aborted earlier run may have left, which would
        // break the tests that expect a file to be missing.
        dir = std::filesystem::temp_directory_path() /
              ("flakstorm-stats-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        Storage::SetDataFolder(dir.string());
        gc = scene->CreateGameObject("GameController")->AddComponent<GameController>();
        stats = scene->CreateGameObject("GameStatsController")->AddComponent<GameStatsController>();
        tank = scene->CreateGameObject("Tank")->AddComponent<PlayerController>();
        PlayerStatsDataJson& t = stats->playerStatsData;
        // The index is the upgrade level. The bullet and speed tables have five entries, so levels
        // run from 0 to 4 and level 0 is a real value: bulletDamage[0] is 10.
        t.bulletDamage = {10, 11, 12, 13, 14};
        t.bulletRays = {1, 2, 3, 4, 5};
        t.bulletRate = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
        t.tankSpeed = {4, 5, 6, 7, 8};
        // Skill tables have four entries for levels 0 to 3. Entry 0 is filler, because level 0
        // means the skill is not owned and the update methods then leave the tank's numbers alone.
        t.missileDamage = {0, 21, 22, 23};
        t.missileRate = {0, 1.5f, 1.4f, 1.3f};
        t.laserDamage = {0, 31, 32, 33};
        t.extraMissileDamage = {0, 41, 42, 43};
        t.extraMissileRate = {0, 2.5f, 2.4f, 2.3f};
        t.lightningJumpTimes = {0, 2, 3, 4};
        t.lightningDamage = {0, 51, 52, 53};
        t.explodeDamage = {0, 61, 62, 63};
        t.megaLaserDamage = 600;
        // Stored part counts are clamped to one below this, so 12 in a file becomes 4.
        t.megaLaserMaxPart = 5;
        // The highest unlocked level accepted from a file is one below this count: 40 is brought
        // down to 19.
        stats->campaignLevelCount = 20;
        stats->NewTempProgress();
        Play(GameController::Mode::NORMAL);
    }
    // The language is set through static calls and would carry over into the next test, so it is
    // put back here. The folder is deleted after the scene has been torn down.
    void TearDown() override {
        Localization::OverrideSystemLanguage("");
        Localization::SetLanguage("English");
        SceneTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // Sets state and mode together because the upgrade levels count only when the state is INGAME
    // and the mode is NORMAL. Tests that need one without the other assign the fields directly.
    void Play(GameController::Mode mode) {
        gc->state = GameController::State::INGAME;
        gc->mode = mode;
    }
    std::filesystem::path File(const char* name) const { return dir / name; }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and a
    // loader called next sees the whole text. A std::string is written by its length, which lets a
    // NUL byte through. An existing file is overwritten.
    void Write(const char* name, const std::string& text) const { std::ofstream(File(name)) << text; }
    // Gives an empty string when the file can't be opened, so a comparison with the expected text
    // also fails for a missing file.
    std::string Read(const char* name) const {
        std::ifstream in(File(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Makes a child of the tank that starts hidden, so a picture found active must have been
    // switched on by the update under test.
    GameObject* Picture(const char* name) {
        GameObject* g = scene->CreateGameObject(name, tank->transform);
        g->SetActive(false);
        return g;
    }

    std::filesystem::path dir;
    // These point at components added to scene objects; the fixture never deletes them.
    GameController* gc = nullptr;
    GameStatsController* stats = nullptr;
    PlayerController* tank = nullptr;
};
}  // namespace

TEST_F(Stats, RegistersItselfAtCreation) {
    EXPECT_EQ(BaseGameStatsController::instance, stats);
    EXPECT_EQ(GameStatsController::Instance(), stats);
}

TEST_F(Stats, ANewTemporaryProgressHasOneShieldAndOneBomb) {
    // One value starts below its target and the other above it, so the test tells a real reset
    // from a mere minimum or maximum.
    stats->tempProgress.shield = 0;
    stats->tempProgress.bomb = 3;
    stats->NewTempProgress();
    EXPECT_EQ(stats->tempProgress.shield, 1);
    EXPECT_EQ(stats->tempProgress.bomb, 1);
}

// One point per completed level, at most 18, minus what is assigned, never below zero.
TEST_F(Stats, RemainingPointsAreCappedAndNeverNegative) {
    // The 18 is six skills at three levels each. With 25 levels cleared and three points assigned
    // the result is min(25, 18) - 3 = 15. With 3 cleared and 6 assigned the difference is -3 and
    // the result is 0.
    struct Case {
        int unlocked;
        std::vector<int> skills;
        int points;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0}, 0},
        {2, {0, 0, 0, 0, 0, 0}, 2},
        {2, {1, 1, 0, 0, 0, 0}, 0},
        {18, {0, 0, 0, 0, 0, 0}, 18},
        {25, {0, 0, 0, 0, 0, 0}, 18},
        {25, {1, 1, 1, 0, 0, 0}, 15},
        // More than 18 levels cleared and all 18 points spent: Go must become possible.
        {25, {3, 3, 3, 3, 3, 3}, 0},
        {3, {3, 3, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unlocked " + std::to_string(c.unlocked) + ", sum " +
                     std::to_string(c.skills[0] + c.skills[1] + c.skills[2] + c.skills[3] + c.skills[4] +
                                    c.skills[5]));
        stats->tempProgress.unlockedLevelId = c.unlocked;
        stats->tempProgress.skills = c.skills;
        EXPECT_EQ(stats->GetRemainingPoint(), c.points);
    }
}

TEST_F(Stats, IncreaseIsRefusedWithoutPointsAndAtLevelThree) {
    std::vector<int> raised, lowered;
    // The callbacks record the ids they get, which shows that a refused click stays silent: of the
    // first six clicks, only the four accepted ones appear in the list.
    stats->increaseSuccess = [&](int id) { raised.push_back(id); };
    stats->decreaseSuccess = [&](int id) { lowered.push_back(id); };
    Progress& p = stats->tempProgress;
    // Four cleared levels give four points, one more than a single skill can hold. That lets the
    // two reasons for refusal be told apart.
    p.unlockedLevelId = 4;
    EXPECT_TRUE(stats->OnClickIncrease(2));
    EXPECT_TRUE(stats->OnClickIncrease(2));
    EXPECT_TRUE(stats->OnClickIncrease(2));
    // One point is still free here (4 - 3), so the refusal comes from the skill's maximum.
    EXPECT_FALSE(stats->OnClickIncrease(2));  // already at 3
    EXPECT_EQ(p.skills[2], 3);
    EXPECT_TRUE(stats->OnClickIncrease(5));
    // Skill 0 is still at level 0, so this refusal comes from the lack of points.
    EXPECT_FALSE(stats->OnClickIncrease(0));  // all four points spent
    EXPECT_EQ(p.skills[0], 0);
    EXPECT_EQ(raised, (std::vector<int>{2, 2, 2, 5}));

    EXPECT_FALSE(stats->OnClickDecrease(0));  // already 0
    EXPECT_TRUE(stats->OnClickDecrease(2));
    EXPECT_EQ(lowered, (std::vector<int>{2}));
    EXPECT_TRUE(stats->OnClickIncrease(0));  // the point freed can be spent again
    // Ids are indexes into the six skills, 0 to 5; one outside that range is answered with false.
    EXPECT_FALSE(stats->OnClickIncrease(-1));
    EXPECT_FALSE(stats->OnClickIncrease(6));
    EXPECT_FALSE(stats->OnClickDecrease(6));
}

TEST_F(Stats, SkillsUnlockByCompletedLevels) {
    // A skill is enabled once the completed levels reach its entry. With 4 completed, the entry 4
    // at index 3 is just met, while 7 and 10 are not.
    stats->skillUnlockLevel = {1, 1, 2, 4, 7, 10};
    stats->tempProgress.unlockedLevelId = 4;
    std::vector<bool> enabled;
    for (int i = 0; i < 6; ++i) enabled.push_back(stats->CheckSkillEnable(i));
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_FALSE(stats->CheckSkillEnable(6));
}

// A point is there to spend only while an offered skill below its maximum could take it; nothing is
// ever spent for the player.
TEST_F(Stats, PointsToSpendNeedAnOfferedSkillBelowItsMaximum) {
    // Having a point and having a place to put it are separate conditions. In the case with 12
    // cleared, 12 - 9 leaves three points; the first three skills are full, but the extra missile
    // can still take one. With 8 cleared and a skill sum of 8 nothing is left, although several
    // skills are below 3.
    struct Case {
        int unlocked;
        std::vector<int> skills;
        bool toSpend;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0}, false},  // no point yet
        {1, {0, 0, 0, 0, 0, 0}, true},   // the shield orb and the missile are offered
        {2, {1, 1, 0, 0, 0, 0}, false},  // spent
        {3, {3, 0, 0, 0, 0, 0}, false},  // spent, the orb at its maximum
        {3, {1, 1, 0, 0, 0, 0}, true},   // the laser is offered from the second mission cleared
        {12, {3, 3, 3, 0, 0, 0}, true},  // the extra missile is offered from four cleared
        {8, {3, 3, 1, 1, 0, 0}, false}, {25, {3, 3, 3, 3, 3, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unlocked " + std::to_string(c.unlocked));
        stats->tempProgress.unlockedLevelId = c.unlocked;
        stats->tempProgress.skills = c.skills;
        EXPECT_EQ(stats->HasPointsToSpend(), c.toSpend);
        // Asking must leave the levels as they were.
        EXPECT_EQ(stats->tempProgress.skills, c.skills);
    }
    // A point left, but the only skills below their maximum are still locked.
    stats->skillUnlockLevel = {1, 1, 1, 1, 50, 50};
    // Thirteen cleared minus four full skills is 13 - 12 = 1 point. The two skills at level 0 need
    // 50 cleared levels, so the point can't be placed anywhere.
    stats->tempProgress.unlockedLevelId = 13;
    stats->tempProgress.skills = {3, 3, 3, 3, 0, 0};
    EXPECT_EQ(stats->GetRemainingPoint(), 1);
    EXPECT_FALSE(stats->HasPointsToSpend());
}

TEST_F(Stats, RetryBringsBackTheSkillsChosenInTheShop) {
    stats->tempProgress.unlockedLevelId = 3;
    stats->tempProgress.skills = {1, 0, 2, 0, 0, 0};
    // The snapshot has to be taken before the mission changes the levels, because a retry goes
    // back to whatever was saved last.
    stats->SaveTempSkills();
    stats->tempProgress.skills = {3, 3, 3, 0, 0, 0};  // picked up during the failed mission
    stats->tempProgress.score = 500;
    stats->RetryLoadTempSkills();
    EXPECT_EQ(stats->tempProgress.skills, (std::vector<int>{1, 0, 2, 0, 0, 0}));
    // A retry restores the skill levels alone; the score in the temporary record stays.
    EXPECT_EQ(stats->tempProgress.score, 500);
}

// Damage, rate and speed use level 0 outside normal play; rays apply in every mode.
TEST_F(Stats, UpgradesApplyInNormalPlayAndOnlyRaysInSurvival) {
    // The four levels differ, so an update that read the wrong level would show. Normal play gives
    // damage[3] = 13, rate[2] = 0.3, speed[1] = 5 and rays[4] = 5. The other cases fall back to
    // entry 0, giving 10, 0.5 and 4, while the rays stay at 5.
    Progress& p = stats->tempProgress;
    p.bulletDamageLevel = 3;
    p.bulletRateLevel = 2;
    p.bulletRaysLevel = 4;
    p.tankSpeedLevel = 1;
    struct Case {
        const char* what;
        // Runs just before the updates. The cases share one game controller and run in order, so
        // the tutorial case, which sets the state alone, keeps the SURVIVAL mode of the case
        // before it.
        std::function<void()> set;
        float damage, rate, speed;
        int rays;
    } cases[] = {
        {"normal play", [&] { Play(GameController::Mode::NORMAL); }, 13, 0.3f, 5, 5},
        {"survival", [&] { Play(GameController::Mode::SURVIVAL); }, 10, 0.5f, 4, 5},
        {"tutorial", [&] { gc->state = GameController::State::TUTORIAL; }, 10, 0.5f, 4, 5},
        {"normal mode out of play",
         [&] {
             // The mode is NORMAL but the state is not INGAME, which shows that the mode by itself
             // does not switch the upgrades on.
             gc->state = GameController::State::SHOP;
             gc->mode = GameController::Mode::NORMAL;
         },
         10, 0.5f, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        stats->UpdateBulletDamage();
        stats->UpdateBulletRate();
        stats->UpdateBulletRays();
        stats->UpdateTankSpeed();
        EXPECT_FLOAT_EQ(tank->bulletDamage, c.damage);
        EXPECT_FLOAT_EQ(tank->gunSpawningRate, c.rate);
        EXPECT_FLOAT_EQ(tank->moveSpeed, c.speed);
        EXPECT_EQ(tank->gunRays, c.rays);
    }
}

TEST_F(Stats, SkillNumbersChangeOnlyAboveLevelZero) {
    // No table holds -1, so a field that still has it was not written. A write from entry 0 would
    // have left 0 instead.
    tank->missileDamage = tank->laserDamage = tank->extraMissileDamage = -1;
    tank->lightningDamage = tank->explodeDamage = tank->lightningJump = -1;
    stats->UpdateMissileSkill();
    stats->UpdateLaserSkill();
    stats->UpdateExtraMissileSkill();
    stats->UpdateLightningSkill();
    stats->UpdateExplodeSkill();
    EXPECT_EQ(tank->missileDamage, -1);
    EXPECT_EQ(tank->laserDamage, -1);
    EXPECT_EQ(tank->extraMissileDamage, -1);
    EXPECT_EQ(tank->lightningDamage, -1);
    EXPECT_EQ(tank->explodeDamage, -1);

    // The indexes stand for shield, missile, laser, extra missile, lightning and explode, in that
    // order. Laser level 2 takes laserDamage[2] = 32, and lightning level 2 takes 3 jumps and
    // damage 52.
    stats->tempProgress.skills = {2, 1, 2, 3, 2, 3};
    stats->UpdateShieldSkill();
    stats->UpdateMissileSkill();
    stats->UpdateLaserSkill();
    stats->UpdateExtraMissileSkill();
    stats->UpdateLightningSkill();
    stats->UpdateExplodeSkill();
    // The shield has no table: its level is itself the number of orbs.
    EXPECT_EQ(tank->shieldOrbCount, 2);
    EXPECT_FLOAT_EQ(tank->missileDamage, 21);
    EXPECT_FLOAT_EQ(tank->missileSpawningRate, 1.5f);
    EXPECT_FLOAT_EQ(tank->laserDamage, 32);
    EXPECT_FLOAT_EQ(tank->extraMissileDamage, 43);
    EXPECT_FLOAT_EQ(tank->extraMissileSpawningRate, 2.3f);
    EXPECT_FLOAT_EQ(tank->lightningJump, 3);
    EXPECT_FLOAT_EQ(tank->lightningDamage, 52);
    EXPECT_FLOAT_EQ(tank->explodeDamage, 63);
}

TEST_F(Stats, TheExtraMissilePatternFiresOneMissilePerLevel) {
    for (int level = 1; level <= 3; ++level) {
        // Index 3 is the extra missile. Its ray count comes straight from the level, unlike its
        // damage and rate, which are looked up.
        stats->tempProgress.skills[3] = level;
        stats->UpdateExtraMissileSkill();
        EXPECT_EQ(tank->extraMissileRays, level);
    }
}

TEST_F(Stats, DecorationsShowTheOwnedLevels) {
    auto& m = tank->missileSprites;
    auto& l = tank->laserSprites;
    auto& e = tank->extraMissileSprites;
    auto& z = tank->lightningSprites;
    auto& x = tank->explodeSprites;
    // These four sets have the same three pictures. The extra missile has five, because its higher
    // levels add pictures in pairs, so it is filled separately.
    for (auto* s : {&m, &l, &z, &x}) {
        s->sprite1 = Picture("1");
        s->sprite2 = Picture("2");
        s->sprite3 = Picture("3");
    }
    e.sprite1 = Picture("e1");
    e.sprite21 = Picture("e21");
    e.sprite22 = Picture("e22");
    e.sprite31 = Picture("e31");
    e.sprite32 = Picture("e32");
    // Turns a list of pictures into their visibility in the order given, so the expected lists
    // below read from left to right as sprite1, sprite2 and so on.
    auto shown = [](std::initializer_list<Ref<GameObject>> list) {
        std::vector<bool> v;
        for (const Ref<GameObject>& r : list) v.push_back(r->activeSelf());
        return v;
    };
    using B = std::vector<bool>;
    // The sets follow different rules. Missile pictures add up, so level 2 shows the first two.
    // Laser, lightning and explode show just the picture of the current level. The extra missile
    // shows e1 at level 1, the pair e21 and e22 at level 2, and e1 with the pair e31 and e32 at
    // level 3.
    struct Case {
        std::vector<int> skills;
        bool normal;
        B missile, laser, extra, lightning, explode;
    } cases[] = {
        {{0, 2, 2, 2, 1, 3}, true, {1, 1, 0}, {0, 1, 0}, {0, 1, 1, 0, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 3, 3, 3, 3, 2}, true, {1, 1, 1}, {0, 0, 1}, {1, 0, 0, 1, 1}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 1, 1, 0, 0}, true, {1, 0, 0}, {1, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0, 0, 0, 0}, true, {0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        // Outside normal play the lightning and explode decorations stay hidden.
        {{0, 2, 1, 2, 3, 3}, false, {1, 1, 0}, {1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    // The same pictures serve all cases, and the levels also go down, from 3 to 1 to 0. An update
    // therefore has to hide what no longer applies as well as show what does.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.skills) + (c.normal ? " normal" : " survival"));
        // The mode must be in place before the updates, because the lightning and explode pictures
        // depend on it.
        Play(c.normal ? GameController::Mode::NORMAL : GameController::Mode::SURVIVAL);
        stats->tempProgress.skills = c.skills;
        stats->UpdateMissileSprite();
        stats->UpdateLaserSprites();
        stats->UpdateExtraMissileSprites();
        stats->UpdateLightningSprites();
        stats->UpdateExplodeSprites();
        EXPECT_EQ(shown({m.sprite1, m.sprite2, m.sprite3}), c.missile);
        EXPECT_EQ(shown({l.sprite1, l.sprite2, l.sprite3}), c.laser);
        EXPECT_EQ(shown({e.sprite1, e.sprite21, e.sprite22, e.sprite31, e.sprite32}), c.extra);
        EXPECT_EQ(shown({z.sprite1, z.sprite2, z.sprite3}), c.lightning);
        EXPECT_EQ(shown({x.sprite1, x.sprite2, x.sprite3}), c.explode);
    }
}

TEST_F(Stats, APickedUpSkillRisesAndFiresAtOnce) {
    // Survival mode shows that skill damage, unlike bullet damage, is not held at level 0 outside
    // normal play.
    Play(GameController::Mode::SURVIVAL);
    // One call raises the level, copies the table entry to the tank and starts the weapon. The
    // laser check below makes sure that no other weapon starts with it.
    stats->EatMissileSkill();
    EXPECT_EQ(stats->tempProgress.skills[1], 1);
    EXPECT_FLOAT_EQ(tank->missileDamage, 21);
    EXPECT_TRUE(tank->gunActive);
    EXPECT_TRUE(tank->missileActive);
    EXPECT_FALSE(tank->laserActive);

    // Two pick-ups in a row show that each adds a level and that the orb count follows.
    stats->EatShieldSkill();
    stats->EatShieldSkill();
    EXPECT_EQ(stats->tempProgress.skills[0], 2);
    EXPECT_EQ(tank->shieldOrbCount, 2);
    EXPECT_TRUE(tank->shieldOrbsShown);

    stats->EatLightningSkill();
    EXPECT_TRUE(tank->lightningActive);
    EXPECT_FLOAT_EQ(tank->lightningDamage, 51);

    // Never past the table, even if an item is offered once too often.
    for (int i = 0; i < 5; ++i) stats->EatLaserSkill();
    // Five pick-ups stop at 3, the last index of the laser table. A level of 4 would be looked up
    // past its end and leave the "missing element" line that must not appear.
    EXPECT_EQ(stats->tempProgress.skills[2], 3);
    EXPECT_FLOAT_EQ(tank->laserDamage, 33);
    EXPECT_FALSE(Logged("missing element"));
}

TEST_F(Stats, ProgressIsSavedAndLoadedBack) {
    EXPECT_FALSE(std::filesystem::exists(File("progress.json")));
    // Without a file the load gives a default record and must not create the file as a side
    // effect.
    stats->LoadGameProgress();
    EXPECT_EQ(stats->progress, Progress{});  // missing: all zero, nothing written
    EXPECT_FALSE(std::filesystem::exists(File("progress.json")));

    stats->tempProgress.unlockedLevelId = 5;
    stats->tempProgress.score = 4200;
    // The five assigned levels match the five points earned. Loading trims skills beyond the
    // points, so a larger sum would not come back unchanged.
    stats->tempProgress.skills = {1, 1, 1, 1, 1, 0};
    stats->SaveGameProgress();
    // Saving writes the temporary record and also makes it the main one.
    EXPECT_EQ(stats->progress, stats->tempProgress);
    // Emptied so that the values found after loading can have come only from the file.
    stats->progress = Progress{};
    stats->LoadGameProgress();
    EXPECT_EQ(stats->progress, stats->tempProgress);
    // Loading fills the main record alone; a second call is needed to carry it into the temporary
    // one that is played.
    stats->tempProgress.Reset();
    stats->LoadTempProgressFromMainProgress();
    EXPECT_EQ(stats->tempProgress.unlockedLevelId, 5);
}

// A stray directory at the name temporaries used to have neither blocks saving nor stops later saves.
TEST_F(Stats, AStrayDirectoryAtTheOldTemporaryNameBlocksNoSave) {
    std::filesystem::create_directory(File("progress.json.tmp"));
    // Two rounds with different levels: the first shows that the directory doesn't block a save,
    // the second that the first save left nothing behind that stops the next. Emptying the main
    // record in between makes the file the source of the number.
    for (int level : {3, 4}) {
        stats->tempProgress.unlockedLevelId = level;
        stats->SaveGameProgress();
        stats->progress = Progress{};
        stats->LoadGameProgress();
        EXPECT_EQ(stats->progress.unlockedLevelId, level);
    }
    EXPECT_FALSE(Logged("not writable"));
    EXPECT_FALSE(Logged("Save failed"));
}

TEST_F(Stats, ACorruptProgressFileCountsAsMissingAndIsKept) {
    // The object is never closed, so the text as a whole is not valid JSON.
    Write("progress.json", "{\"unlockedLevelId\": 4, ");
    stats->LoadGameProgress();
    EXPECT_EQ(stats->progress, Progress{});
    // An unreadable file is moved rather than copied: the text is found under the new name and the
    // old name is free.
    EXPECT_TRUE(std::filesystem::exists(File("progress.json.corrupt")));
    EXPECT_FALSE(std::filesystem::exists(File("progress.json")));
}

TEST_F(Stats, AHostileProgressFileIsClampedToTheTables) {
    // The maximum level of a skill comes from its own table. With two laser entries the stored 3
    // becomes 1, while the others are still limited to 3.
    stats->playerStatsData.laserDamage = {0, 31};  // laser levels 0..1 only
    Write("progress.json", R"({"unlockedLevelId": 40, "shield": -2, "bomb": 99, "score": -10,
        "skills": [5, 2, 3], "bulletDamageLevel": 9, "bulletRaysLevel": -4, "megaLaserPart": 12})");
    stats->LoadGameProgress();
    const Progress& p = stats->progress;
    EXPECT_EQ(p.unlockedLevelId, 19);
    EXPECT_EQ(p.shield, 0);
    EXPECT_EQ(p.bomb, 3);
    EXPECT_EQ(p.score, 0);
    // The stored 5, 2, 3 become 3, 2, 1, and the short list is filled up to six entries with
    // zeros.
    EXPECT_EQ(p.skills, (std::vector<int>{3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(p.bulletDamageLevel, 4);
    EXPECT_EQ(p.bulletRaysLevel, 0);
    EXPECT_EQ(p.megaLaserPart, 4);
    EXPECT_TRUE(Logged("out of range, clamped"));
    EXPECT_TRUE(std::filesystem::exists(File("progress.json.corrupt")));  // the original is kept
    // The clamped record is safe to play with: every lookup finds its entry.
    stats->LoadTempProgressFromMainProgress();
    // The lookups run on the clamped levels, laser 1 and bullet damage 4, which are the last
    // entries of their tables.
    stats->UpdateLaserSkill();
    stats->UpdateBulletDamage();
    EXPECT_FALSE(Logged("missing element"));
}

TEST_F(Stats, AMissingConfigTakesTheDefaultsAndTheDevicesLanguage) {
    struct Case {
        const char* system;
        Language expected;
    } cases[] = {{"Vietnamese", Language::VI}, {"English", Language::EN}};
    for (const Case& c : cases) {
        Localization::OverrideSystemLanguage(c.system);
        // A value other than the default is put in first, to show that a load without a file
        // resets the settings instead of keeping what was in memory.
        stats->config.musicVolume = 0.1f;
        stats->LoadGameConfig();
        EXPECT_EQ(stats->config.language, c.expected);
        EXPECT_EQ(stats->config.musicVolume, 1);
        EXPECT_EQ(stats->config.touchId, 1);
        EXPECT_FALSE(stats->config.hideTutorial);
        EXPECT_EQ(stats->config.shakeLevel, BaseGameStatsController::Config::kEffectFull);
        EXPECT_EQ(stats->config.flashLevel, BaseGameStatsController::Config::kEffectFull);
        // This also lets the second case start without a file, so that the device's language
        // decides again.
        EXPECT_FALSE(std::filesystem::exists(File("config.json")));  // not written until a setting changes
    }
}

TEST_F(Stats, TheLanguageChoiceIsSavedAndSurvivesARestart) {
    std::vector<Language> marked;
    // Collects the languages passed to the callback. Loading the settings adds no entry; the
    // SetLanguage call adds one.
    stats->languageApplied = [&](Language l) { marked.push_back(l); };
    Localization::OverrideSystemLanguage("English");
    stats->LoadGameConfig();
    stats->config.language = Language::VI;
    // Assigning the setting does not change the shown texts; this call does, and saving is a
    // further separate step.
    stats->SetLanguage(stats->config.language);
    stats->SaveGameConfig();
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(Localization::Get("MISSION"), "NHIỆM VỤ");
    EXPECT_EQ(marked, (std::vector<Language>{Language::VI}));

    // The device still reports English here, so finding Vietnamese after the load shows that a
    // stored choice wins over the device's language.
    stats->config = {};
    stats->LoadGameConfig();
    EXPECT_EQ(stats->config.language, Language::VI);
    stats->SetLanguage(Language::EN);
    EXPECT_EQ(Localization::Get("MISSION"), "MISSION");
}

// Stored settings are outside input: each value is brought to something the game offers.
TEST_F(Stats, AHostileConfigFileIsClamped) {
    using Config = BaseGameStatsController::Config;
    // Numbers with a range go to its nearest end, so a volume of 7 becomes 1. An unknown touchId
    // or language takes the default instead: touchId 5 gives 1, not 3. A wrong type also gives the
    // default. A game speed of 70 lies midway between 60 and 80 and goes up. A UI scale of 140 is
    // 10 from 150 and 15 from 125, so 150 wins. The distance from the lowest int to any offered
    // value doesn't fit an int, so a plain int subtraction would overflow.
    struct Case {
        const char* json;
        Config expected;
    } cases[] = {
        {R"({"masterVolume": 7, "musicVolume": -1, "soundVolume": 0.25})",
         {1, 0, 0.25f, 1, Language::EN, false, false}},
        {R"({"masterVolume": 1e39, "musicVolume": -1e39, "touchId": 2})",
         {1, 0, 1, 2, Language::EN, false, false}},
        {R"({"touchId": 0})", {1, 1, 1, 1, Language::EN, false, false}},
        {R"({"touchId": 5, "language": 1})", {1, 1, 1, 1, Language::VI, false, false}},
        {R"({"touchId": 3, "language": 7, "hideTutorial": true})", {1, 1, 1, 3, Language::EN, true, false}},
        {R"({"touchId": 2, "language": -1, "ratingShown": true})", {1, 1, 1, 2, Language::EN, false, true}},
        {R"({"touchId": "2", "language": "VI", "musicVolume": "loud"})",
         {1, 1, 1, 1, Language::EN, false, false}},
        {R"({"shakeLevel": 9, "flashLevel": -3})",
         {1, 1, 1, 1, Language::EN, false, false, false, Config::kEffectFull, Config::kEffectOff}},
        {R"({"shakeLevel": 1, "flashLevel": 0})",
         {1, 1, 1, 1, Language::EN, false, false, false, Config::kEffectReduced, Config::kEffectOff}},
        // The game speed goes to the nearest one offered.
        {R"({"gameSpeed": 70})", {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 80}},
        {R"({"gameSpeed": 5})", {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 60}},
        {R"({"gameSpeed": 1000})", {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 100}},
        {R"({"gameSpeed": 60})", {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 60}},
        {R"({"gameSpeed": -2147483648})", {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 60}},
        // The UI scale likewise, at the ends of an int too.
        {R"({"uiScale": 140})", {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 100, false, 150}},
        {R"({"uiScale": 110})", {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 100, false, 100}},
        {R"({"uiScale": 125})", {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 100, false, 125}},
        {R"({"uiScale": -2147483648})",
         {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 100, false, 100}},
        {R"({"uiScale": 2147483647})",
         {1, 1, 1, 1, Language::EN, false, false, false, 2, 2, 100, false, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write("config.json", c.json);
        // A setting the text doesn't mention must take its default rather than the value from the
        // case before: after a case that leaves musicVolume at 0, the next one expects 1.
        stats->LoadGameConfig();
        EXPECT_EQ(stats->config, c.expected);
    }
}

// The keys and buttons of each action are stored with the settings and apply to the input when they
// are loaded, so a restart keeps them. A stored name that is no key takes that action's defaults; keys
// shared between actions, or a bound Escape or Start, take the defaults for all; each with a log line.
TEST_F(Stats, BindingsAreStoredReadBackAndAppliedAndBadOnesFallBackToTheDefaults) {
    InputBindings bound = InputBindings::Defaults();
    // The assertions end the test early if a binding is refused, at a point where the process-wide
    // input has not been changed yet.
    ASSERT_EQ(bound.BindKey(InputAction::Bomb, KeyCode::B), InputBindings::Bind::Done);
    ASSERT_EQ(bound.BindPad(InputAction::AimLeft, PadButton::LeftShoulder), InputBindings::Bind::Done);
    // This changes the settings record only. The input gets the bindings when the settings are
    // loaded.
    stats->config.SetBindings(bound);
    stats->SaveGameConfig();
    stats->config = {};
    // Both the record and the input go back to defaults first, so the equalities below can be met
    // only by what the load read and applied.
    Input::SetBindings(InputBindings::Defaults());
    stats->LoadGameConfig();
    EXPECT_EQ(stats->config.Bindings(), bound);
    EXPECT_EQ(Input::bindings(), bound);
    // With the last argument false the parser returns a discarded value on bad text instead of
    // throwing.
    const nlohmann::json stored = nlohmann::json::parse(Read("config.json"), nullptr, false);
    EXPECT_EQ(stored["keys"]["bomb"], nlohmann::json::array({"B"})) << Read("config.json");

    const InputBindings d = InputBindings::Defaults();
    // The first two cases show that a bad name costs just its own action: "Banana" resets bomb but
    // LeftShoulder stays, and "Trigger" resets aimLeft but B stays. The default of aimLeft is an
    // empty button list, hence the empty lists expected. Z is already a key of another action, so
    // binding it to bomb resets everything. An empty key list for bomb does the same.
    struct Case {
        const char* json;
        std::vector<KeyCode> bomb;
        std::vector<PadButton> aimLeft;
        const char* logged;
    } cases[] = {
        {R"({"keys": {"bomb": ["Banana"]}, "pads": {"aimLeft": ["LeftShoulder"]}})",
         d.keys[int(InputAction::Bomb)],
         {PadButton::LeftShoulder},
         "keys.bomb names \"Banana\""},
        {R"({"keys": {"bomb": ["B"]}, "pads": {"aimLeft": ["Trigger"]}})",
         {KeyCode::B},
         {},
         "pads.aimLeft names"},
        {R"({"keys": {"bomb": ["Z"]}})",
         d.keys[int(InputAction::Bomb)],
         {},
         "share one or bind Escape or Start"},
        {R"({"keys": {"bomb": ["Escape"]}})",
         d.keys[int(InputAction::Bomb)],
         {},
         "share one or bind Escape or Start"},
        {R"({"pads": {"bomb": ["Start"]}})",
         d.keys[int(InputAction::Bomb)],
         {},
         "share one or bind Escape or Start"},
        {R"({"keys": {"bomb": []}})",
         d.keys[int(InputAction::Bomb)],
         {},
         "share one or bind Escape or Start"},
        {R"({"keys": {"bomb": "B"}})", d.keys[int(InputAction::Bomb)], {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The log is emptied for each case, because several expect the same message and an earlier
        // one would satisfy the check.
        logs.clear();
        Write("config.json", c.json);
        stats->LoadGameConfig();
        EXPECT_EQ(Input::bindings().keys[int(InputAction::Bomb)], c.bomb);
        EXPECT_EQ(Input::bindings().pads[int(InputAction::AimLeft)], c.aimLeft);
        // Whatever the file held, the bindings that reach the input must form a valid set.
        EXPECT_TRUE(Input::bindings().Valid());
        // A null here means that the case makes no demand on the log.
        if (c.logged) EXPECT_TRUE(Logged(c.logged));
    }
    // The input's bindings outlive the scene, so later tests would otherwise run with those of the
    // last case.
    Input::SetBindings(InputBindings::Defaults());
}

// Stored files written by other JSON writers, or damaged: values are kept wherever they can be read,
// and whenever anything had to be dropped, rounded or clamped the original is kept as NAME.corrupt
// before the game saves over it.
TEST_F(Stats, StoredFilesFromOtherWritersKeepTheirValues) {
    using Config = BaseGameStatsController::Config;
    // Clean means every value was taken as written and no copy is made. Repaired means some value
    // was dropped, rounded or clamped: the file stays and a copy is kept. Refused means the text
    // could not be used at all: the file is moved to the copy's name and defaults apply.
    enum class Outcome { Clean, Repaired, Refused };
    const std::vector<int> none(6, 0);
    // Large integers are limited before they are narrowed. The level 4294967301 is 2^32 + 5 and
    // would wrap to a believable 5; it becomes the largest int and then 19. Fractions are rounded,
    // so 3.6 gives 4 and 99.4 gives 99. The long decimal 0.699999988079071 is the float 0.7
    // written as a double, so it counts as unchanged. With one point earned and all skills at 3,
    // one level remains, on the first skill.
    struct Case {
        const char* style;
        const char* file;
        // A std::string rather than a C string, because one text contains a NUL byte. Its length
        // is given explicitly as 30: 22 characters of JSON, the NUL at offset 22 and 7 letters.
        std::string text;
        Outcome outcome;
        Progress progress;  // expected, for progress.json
        Config config;      // expected, for config.json
        const char* logged;
    } cases[] = {
        {"integers written as floats",
         "progress.json",
         R"({"unlockedLevelId": 4.0, "shield": 2.0, "bomb": 1.0, "score": 1500.0,
             "skills": [1.0, 2.0, 0.0, 1.0, 0.0, 0.0], "bulletDamageLevel": 3.0, "megaLaserPart": 2.0})",
         Outcome::Clean,
         ProgressOf(4, 2, 1, 1500, {1, 2, 0, 1, 0, 0}, 3, 0, 0, 0, 2),
         {},
         ""},
        {"exponents",
         "progress.json",
         R"({"unlockedLevelId": 4e0, "score": 1.5E3, "skills": [1e0, 0e5, 0, 0, 0, 0]})",
         Outcome::Clean,
         ProgressOf(4, 0, 0, 1500, {1, 0, 0, 0, 0, 0}),
         {},
         ""},
        {"fractions",
         "progress.json",
         R"({"unlockedLevelId": 3.6, "score": 99.4})",
         Outcome::Repaired,
         ProgressOf(4, 0, 0, 99, none),
         {},
         "progress.json.unlockedLevelId has a fraction, read as 4"},
        {"beyond the range of int",
         "progress.json",
         R"({"unlockedLevelId": 4294967301, "score": 2147483648, "shield": -9223372036854775809})",
         Outcome::Repaired,
         ProgressOf(19, 0, 0, 2147483647, none),
         {},
         "progress.json.score out of range, read as 2147483647"},
        {"text the parser rejects",
         "progress.json",
         R"({"unlockedLevelId": 6, "score": 1e400, "skills": [1, 0, 2, 0, 0, 0], "bomb": 2})",
         Outcome::Repaired,
         ProgressOf(6, 0, 2, 0, {1, 0, 2, 0, 0, 0}),
         {},
         "progress.json.score holds 1e400, which can't be read; dropped"},
        {"NaN and Infinity",
         "progress.json",
         R"({"unlockedLevelId": 2, "shield": NaN, "bomb": -Infinity})",
         Outcome::Repaired,
         ProgressOf(2, 0, 0, 0, none),
         {},
         "progress.json.bomb holds -Infinity"},
        {"more skill than the points earned",
         "progress.json",
         R"({"unlockedLevelId": 1, "skills": [3, 3, 3, 3, 3, 3]})",
         Outcome::Repaired,
         ProgressOf(1, 0, 0, 0, {1, 0, 0, 0, 0, 0}),
         {},
         "Stored progress.json out of range, clamped"},
        {"garbage after a NUL byte",
         "progress.json",
         std::string("{\"unlockedLevelId\": 6}\0garbage", 30),
         Outcome::Refused,
         Progress{},
         {},
         "a NUL byte at byte 22"},
        {"cut short",
         "progress.json",
         R"({"unlockedLevelId": 6, "sco)",
         Outcome::Refused,
         Progress{},
         {},
         "defaults used, the file is kept as"},
        {"floats from a double writer",
         "config.json",
         R"({"masterVolume": 0.699999988079071, "musicVolume": 5e-1, "touchId": 2.0, "language": 1.0})",
         Outcome::Clean,
         {},
         {0.7f, 0.5f, 1, 2, Language::VI, false, false},
         ""},
        {"beyond the range of float",
         "config.json",
         R"({"masterVolume": 1e39, "musicVolume": -1e39, "soundVolume": 0.25, "touchId": 3})",
         Outcome::Repaired,
         {},
         {1, 0, 0.25f, 3, Language::EN, false, false},
         "config.json.masterVolume out of range, read as the largest float"},
        {"text the parser rejects",
         "config.json",
         R"({"masterVolume": 1e400, "musicVolume": 0.5, "touchId": 3, "language": 1, "hideTutorial": true})",
         Outcome::Repaired,
         {},
         {1, 0.5f, 1, 3, Language::VI, true, false},
         "config.json.masterVolume holds 1e400"},
        {"an enumeration beyond int",
         "config.json",
         R"({"language": 4294967296, "ratingShown": true})",
         Outcome::Repaired,
         {},
         {1, 1, 1, 1, Language::EN, false, true},
         "config.json.language out of range"},
    };
    // Keeps the test machine's own language out of the expected settings.
    Localization::OverrideSystemLanguage("English");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.style);
        logs.clear();
        // A copy left by the previous case would satisfy the check for a new one, or push the new
        // one to a numbered name.
        for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
        Write(c.file, c.text);
        bool progress = std::string(c.file) == "progress.json";
        std::string corrupt = std::string(c.file) + ".corrupt";
        // Runs twice for each case, on the given text and again on the file saved from it. Both
        // loads must produce the same record.
        auto load = [&] {
            if (progress) {
                stats->LoadGameProgress();
                EXPECT_EQ(stats->progress, c.progress);
            } else {
                stats->LoadGameConfig();
                EXPECT_EQ(stats->config, c.config);
            }
        };
        load();
        if (*c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << ::testing::PrintToString(logs);
        }
        EXPECT_EQ(std::filesystem::exists(File(corrupt.c_str())), c.outcome != Outcome::Clean);
        if (c.outcome == Outcome::Clean) {
            EXPECT_FALSE(Logged("JSON member")) << ::testing::PrintToString(logs);
        } else {
            // The copy must match the given text exactly, including the parts that could not be
            // read.
            EXPECT_EQ(Read(corrupt.c_str()), c.text);
        }
        EXPECT_EQ(std::filesystem::exists(File(c.file)), c.outcome != Outcome::Refused);

        // Saving writes what was read; the original stays in its copy, and the saved file reads clean.
        if (progress) {
            // Saving takes the temporary record, so the loaded one is moved there first. Otherwise
            // the file would receive whatever the case before had left in it.
            stats->tempProgress = stats->progress;
            stats->SaveGameProgress();
        } else {
            stats->SaveGameConfig();
        }
        // Emptied so that the checks below see messages from the second load alone.
        logs.clear();
        load();
        EXPECT_FALSE(Logged("JSON member")) << ::testing::PrintToString(logs);
        EXPECT_FALSE(Logged("Stored file")) << ::testing::PrintToString(logs);
        if (c.outcome != Outcome::Clean) {
            // Neither saving nor loading again may replace the copy with the repaired text.
            EXPECT_EQ(Read(corrupt.c_str()), c.text);
        }
        // A second repair would have added a numbered copy; its absence confirms that the saved
        // file needed none.
        EXPECT_FALSE(std::filesystem::exists(File((corrupt + ".1").c_str())));
    }
}
