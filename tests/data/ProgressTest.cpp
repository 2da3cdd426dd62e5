/*
 * Checks the life of a progress record: how it is constructed, reset for a new campaign, copied,
 * read from JSON and forced into range. Reading and clamping are separate steps, so a record read
 * from storage can hold wild values until Clamp is called with the limits of the game's tables.
 * The tests compare whole records with ==, using ProgressOf to spell out the expected one. The
 * game speed tied to the score has its own test at the end.
 */
#include "data/Progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/ProgressOf.h"
#include "platform/JsonRecord.h"

TEST(Progress, ConstructionIsAllZeroWithSixSkills) {
    Progress p;
    EXPECT_EQ(p.skills, std::vector<int>(6, 0));
    EXPECT_EQ(p.shield, 0);
    EXPECT_EQ(p.bomb, 0);
    EXPECT_EQ(p.unlockedLevelId, 0);
}

TEST(Progress, ResetStartsACampaignWithOneShieldAndOneBomb) {
    // The fields are set away from their starting values first, so that a field Reset forgot would
    // show up below.
    Progress p;
    p.unlockedLevelId = 7;
    p.score = 12345;
    p.skills = {3, 2, 1, 0, 1, 2};
    p.bulletRaysLevel = 3;
    p.megaLaserPart = 4;
    // Taken after the list is filled, since that assignment may itself move the storage. Comparing
    // it later shows that Reset zeroes the list in place instead of allocating a new one.
    const int* storage = p.skills.data();
    p.Reset();
    EXPECT_EQ(p.shield, 1);
    EXPECT_EQ(p.bomb, 1);
    EXPECT_EQ(p.unlockedLevelId, 0);
    EXPECT_EQ(p.score, 0);
    EXPECT_EQ(p.bulletRaysLevel, 0);
    EXPECT_EQ(p.megaLaserPart, 0);
    EXPECT_EQ(p.skills, std::vector<int>(6, 0));
    EXPECT_EQ(p.skills.data(), storage);  // the same list, reused
}

TEST(Progress, ApplyCopiesEverythingAndApplySkillOnlyTheSkills) {
    Progress a, b;
    // The values are all non-zero, except for two of the skills, so a field that Apply left out
    // would differ from the zeros in the new record.
    b.unlockedLevelId = 4;
    b.shield = 2;
    b.bomb = 3;
    b.score = 900;
    b.skills = {1, 2, 3, 0, 1, 0};
    b.bulletDamageLevel = 1;
    b.bulletRaysLevel = 2;
    b.bulletRateLevel = 3;
    b.tankSpeedLevel = 4;
    b.megaLaserPart = 2;
    a.Apply(b);
    EXPECT_EQ(a, b);
    b.skills[0] = 3;  // a copy, not a shared list
    EXPECT_EQ(a.skills[0], 1);

    // Starts blank, so the zeros checked below prove that the level and the score stayed behind.
    Progress c;
    c.ApplySkill(b);
    EXPECT_EQ(c.skills, b.skills);
    EXPECT_EQ(c.unlockedLevelId, 0);
    EXPECT_EQ(c.score, 0);
    // The sum includes the change of the first skill from 1 to 3 made above, which gives 9.
    EXPECT_EQ(b.SumSkill(), 3 + 2 + 3 + 0 + 1 + 0);
}

TEST(Progress, StoredWithoutSkillsStillHasSixZeroSkills) {
    Progress p;
    // Keys that are absent from the JSON leave the constructed values alone, which is where the
    // six zeros come from.
    ASSERT_TRUE(JsonRecord::Read(R"({"unlockedLevelId": 3, "score": 50})", p));
    EXPECT_EQ(p.unlockedLevelId, 3);
    EXPECT_EQ(p.skills, std::vector<int>(6, 0));
}

// A stored record is outside input: every field is brought back into range.
TEST(Progress, ClampBringsAHostileRecordIntoRange) {
    Progress::Limits limits;
    // Level ids count from 0, so 20 levels make 19 the highest id that survives.
    limits.levelCount = 20;
    limits.maxUpgrade = {4, 4, 3, 4};      // the rate table covers only levels 0..3
    limits.maxSkill = {3, 3, 2, 3, 3, 3};  // the laser tables only levels 1..2
    // The part count is an exclusive bound: a stored 5 comes back as 4.
    limits.megaLaserMaxPart = 5;
    struct Case {
        const char* json;
        Progress expected;
    };
    // The skill budget equals the unlocked level id, after that id has been clamped. With id 4,
    // {3, 1, 1, 1, 0, 2} sums to 8, so 4 levels must go: 2 from the last skill, then 1 each from
    // the fourth and the third, leaving {3, 1, 0, 0, 0, 0}. Id 25 becomes 19 first, which covers
    // the 17 levels left after the per-skill caps.
    Case cases[] = {
        {R"({"unlockedLevelId": 99, "shield": 50, "bomb": 9, "score": -5})",
         ProgressOf(19, 3, 3, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0)},
        {R"({"unlockedLevelId": -3, "shield": -1, "bomb": -1})",
         ProgressOf(0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0)},
        {R"({"unlockedLevelId": 19, "skills": [9, 9]})",
         ProgressOf(19, 0, 0, 0, {3, 3, 0, 0, 0, 0}, 0, 0, 0, 0, 0)},
        {R"({"unlockedLevelId": 19, "skills": [1, 3, 3, 1, -2, 2, 7, 7, 7]})",
         ProgressOf(19, 0, 0, 0, {1, 3, 2, 1, 0, 2}, 0, 0, 0, 0, 0)},
        // No more skill levels than points earned, taken back from the last skills first.
        {R"({"unlockedLevelId": 4, "skills": [3, 1, 1, 1, 0, 2]})",
         ProgressOf(4, 0, 0, 0, {3, 1, 0, 0, 0, 0}, 0, 0, 0, 0, 0)},
        {R"({"skills": [1, 0, 0, 0, 0, 0]})", ProgressOf(0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0)},
        {R"({"unlockedLevelId": 25, "skills": [3, 3, 3, 3, 3, 3]})",
         ProgressOf(19, 0, 0, 0, {3, 3, 2, 3, 3, 3}, 0, 0, 0, 0, 0)},
        {R"({"skills": []})", ProgressOf(0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0)},
        {R"({"bulletDamageLevel": 5, "bulletRaysLevel": -1, "bulletRateLevel": 4, "tankSpeedLevel": 1000})",
         ProgressOf(0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 0, 3, 4, 0)},
        {R"({"megaLaserPart": 5})", ProgressOf(0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 4)},
        {R"({"unlockedLevelId": 19, "shield": 2, "bomb": 1, "score": 777, "megaLaserPart": 3})",
         ProgressOf(19, 2, 1, 777, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Progress p;
        ASSERT_TRUE(JsonRecord::Read(c.json, p));
        bool changed = p.Clamp(limits);
        EXPECT_EQ(p, c.expected);
        Progress again = p;
        EXPECT_FALSE(again.Clamp(limits));  // in range stays as it is
        // Clamp must return true exactly when it altered something. The record is read a second
        // time to get the unclamped values, because p has already been changed.
        EXPECT_EQ(changed, !(p == [&] {
                      Progress raw;
                      JsonRecord::Read(c.json, raw);
                      return raw;
                  }()));
    }
}

// The game speed a score was made at travels with the score: a new campaign starts at full speed, a
// copy keeps it, and a stored value is read as the offered speed nearest to it.
TEST(Progress, TheScoresGameSpeedIsResetCopiedAndClampedToAnOfferedSpeed) {
    Progress p;
    // Differs from the starting value of 100, so both the copy and the reset are visible.
    p.slowestSpeed = 60;
    Progress copy;
    copy.Apply(p);
    EXPECT_EQ(copy.slowestSpeed, 60);
    p.Reset();
    EXPECT_EQ(p.slowestSpeed, 100);
    struct Case {
        const char* json;
        int expected;
    };
    // 65 is 5 away from 60 and 15 from 80, so it becomes 60; 72 is 8 away from 80 and 12 from 60,
    // so it becomes 80. The two extreme integers matter because a plain int subtraction from them
    // can overflow while looking for the nearest speed.
    const Case cases[] = {{R"({})", 100},
                          {R"({"slowestSpeed": 80})", 80},
                          {R"({"slowestSpeed": 60})", 60},
                          {R"({"slowestSpeed": 65})", 60},
                          {R"({"slowestSpeed": 72})", 80},
                          {R"({"slowestSpeed": 0})", 60},
                          {R"({"slowestSpeed": -2147483648})", 60},
                          {R"({"slowestSpeed": 2147483647})", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Progress stored;
        ASSERT_TRUE(JsonRecord::Read(c.json, stored));
        // Default limits are enough here, as the offered speeds do not depend on them.
        stored.Clamp({});
        EXPECT_EQ(stored.slowestSpeed, c.expected);
    }
}
