/*
 * Feeds the loader of the packed game data with small JSON documents built in memory, and checks
 * what it accepts, what it refuses and with which message. Fixture holds five valid documents; a
 * test alters a member or two, Assets turns them into named texts, and ConfigData::Load parses and
 * checks them. PackedData collects the log lines, since the message is what tells one refusal from
 * another. The last two tests cover lookups: template names through a caller's predicate, and
 * enemy descriptions by exact name.
 */
#include "data/ConfigData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace {
using Json = nlohmann::ordered_json;

// The smallest set of five files that passes every check.
struct Fixture {
    // One document per file, open to the tests so that a case can change a single member before
    // Assets writes the text.
    Json levels, survival, enemies, bosses, player;
    Fixture() {
        // Json::array is spelt out because nlohmann reads a braced list of pairs that start with a
        // string as an object; the one-element lists here have to stay arrays.
        Json wave = {{"length", 6}, {"aircrafts", Json::array({{{"id", "Enemy-Fighter"}, {"qty", 3}}})}};
        levels = {{"levels", Json::array({{{"length", 30},
                                           {"waves", Json::array({wave})},
                                           {"boss", "Boss-Blimp"},
                                           {"tier", 0},
                                           {"map", 0}}})}};
        survival = {{"waves", Json::array()}};
        // 21 is the fewest the loader takes, so the case that erases one wave lands on 20, just
        // below the limit.
        for (int i = 0; i < 21; ++i) survival["waves"].push_back(wave);
        enemies = {{"enemyDescriptions", Json::array({{{"name", "Enemy-Fighter"},
                                                       {"longName", "HORNET"},
                                                       {"weapon", "SINGLE CANNON"},
                                                       {"armor", "LIGHT"},
                                                       {"score", 100}}})}};
        // A single row, which makes tier 0 the only valid tier for a level with this boss.
        bosses = {{"blimp", Json::array({{{"health", 1000}}})}};
        // Two table lengths are in use: five entries as in bulletDamage, four as in laserDamage.
        // The short-table cases remove one entry from each kind.
        player = {{"bulletDamage", {1, 2, 3, 4, 5}},
                  {"bulletRays", {1, 2, 3, 4, 5}},
                  {"bulletRate", {0.3, 0.2, 0.2, 0.1, 0.1}},
                  {"tankSpeed", {4, 5, 6, 7, 8}},
                  {"missileDamage", {0, 1, 2, 3}},
                  {"missileRate", {0, 1, 1, 1}},
                  {"laserDamage", {0, 1, 2, 3}},
                  {"extraMissileDamage", {0, 1, 2, 3}},
                  {"extraMissileRate", {0, 1, 1, 1}},
                  {"lightningJumpTimes", {0, 1, 2, 3}},
                  {"lightningDamage", {0, 1, 2, 3}},
                  {"explodeDamage", {0, 1, 2, 3}},
                  {"megaLaserDamage", 600},
                  {"megaLaserMaxPart", 5}};
    }
    // The documents are dumped at the time of the call, so changes must be made before it. A
    // non-empty bossesText replaces the bosses document, which allows text that a Json value could
    // not hold, such as broken JSON.
    ConfigAssets Assets(std::string bossesText = "") const {
        ConfigAssets a;
        a.levelsAsset = {ConfigAssets::kLevelsFile, levels.dump()};
        a.survivalAsset = {ConfigAssets::kSurvivalFile, survival.dump()};
        a.enemyDataAsset = {ConfigAssets::kEnemyDataFile, enemies.dump()};
        a.bossesAsset = {ConfigAssets::kBossesFile, bossesText.empty() ? bosses.dump() : bossesText};
        a.playerStatAsset = {ConfigAssets::kPlayerStatsFile, player.dump()};
        return a;
    }
};

class PackedData : public ::testing::Test {
protected:
    void SetUp() override {
        // Each line is copied, since a string_view is not sure to outlive the call. The sink
        // captures this fixture, so TearDown has to remove it before the object is destroyed.
        Log::SetSink([this](std::string_view l) { logs.emplace_back(l); });
    }
    void TearDown() override { Log::SetSink(nullptr); }
    // Matches a part of a line, so callers can leave out the prefix or the file name.
    bool Logged(const std::string& text) const {
        for (const std::string& l : logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> logs;
};
}  // namespace

TEST_F(PackedData, TheSmallFixtureIsValid) {
    ConfigData data;
    EXPECT_TRUE(ConfigData::Load(Fixture().Assets(), data));
    // The streamed part is evaluated only when the check fails, and then there is at least one
    // line, so front() is never called on an empty list.
    EXPECT_TRUE(logs.empty()) << logs.front();
    EXPECT_EQ(data.levelsJson.levels.size(), 1u);
    EXPECT_EQ(data.bossesJson.blimp[0].health, 1000);
    // Left out, the attack knobs leave every gun as built.
    EXPECT_EQ(data.levelsJson.levels[0].enemyFireRate, 1);
    EXPECT_EQ(data.levelsJson.levels[0].enemyBulletSpeed, 1);
    EXPECT_EQ(data.bossesJson.blimp[0].fireRate, 1);
    // A boss list left out of the file loads as empty and is not a fault.
    EXPECT_TRUE(data.bossesJson.final.empty());
}

// Each broken file is refused with a message naming the file and the field.
TEST_F(PackedData, BrokenFilesAreRefusedNamingFileAndField) {
    struct Case {
        const char* what;
        // Receives a fixture of its own to damage. Cases that work through bossesText leave it
        // untouched.
        std::function<void(Fixture&)> breakIt;
        // The number cases lie beyond their field's type: 2147483648 is one above the largest
        // 32-bit int, and 4e38 is above the largest float, about 3.4e38. They expect the range
        // message, with the number as it was written.
        std::string message;  // expected inside one log line
        // Replaces the bosses file where the fault is in the text itself. The case with a NUL
        // passes its length, 27 characters of JSON + 1 NUL + 7 of garbage = 35, because a string
        // made from the bare literal would end at the NUL and hold valid JSON.
        std::string bossesText = "";
    } cases[] = {
        {"tier beyond the boss rows", [](Fixture& f) { f.levels["levels"][0]["tier"] = 1; },
         "config/levels.json, levels[0].tier: 1 is beyond the 1 rows"},
        {"negative tier", [](Fixture& f) { f.levels["levels"][0]["tier"] = -1; },
         "levels[0].tier: -1 is below 0"},
        {"map beyond the picture sets", [](Fixture& f) { f.levels["levels"][0]["map"] = 4; },
         "config/levels.json, levels[0].map"},
        {"negative map", [](Fixture& f) { f.levels["levels"][0]["map"] = -1; }, "levels[0].map"},
        {"a level without waves", [](Fixture& f) { f.levels["levels"][0]["waves"] = Json::array(); },
         "config/levels.json, levels[0].waves: must not be empty"},
        {"a level whose waves lack the member", [](Fixture& f) { f.levels["levels"][0].erase("waves"); },
         "levels[0].waves: must not be empty"},
        {"a wave without groups",
         [](Fixture& f) { f.levels["levels"][0]["waves"][0]["aircrafts"] = Json::array(); },
         "levels[0].waves[0].aircrafts: must not be empty"},
        {"a wave of no length", [](Fixture& f) { f.levels["levels"][0]["waves"][0]["length"] = 0; },
         "levels[0].waves[0].length"},
        {"an enemy without a description",
         [](Fixture& f) { f.levels["levels"][0]["waves"][0]["aircrafts"][0]["id"] = "Enemy-Nobody"; },
         "levels[0].waves[0].aircrafts[0].id: \"Enemy-Nobody\" has no entry in config/enemies.json"},
        {"an unknown boss", [](Fixture& f) { f.levels["levels"][0]["boss"] = "Boss-Nobody"; },
         "levels[0].boss: \"Boss-Nobody\" is not a boss"},
        {"no levels", [](Fixture& f) { f.levels["levels"] = Json::array(); },
         "config/levels.json, levels: must not be empty"},
        {"a level of no length", [](Fixture& f) { f.levels["levels"][0]["length"] = 0; }, "levels[0].length"},
        {"a misspelt member",
         [](Fixture& f) { f.levels["levels"][0]["waves"][0]["aircrafts"][0]["qyt"] = 2; },
         "levels[0].waves[0].aircrafts[0].qyt: unknown member"},
        {"a member of the wrong type", [](Fixture& f) { f.levels["levels"][0]["tier"] = "1"; },
         "config/levels.json, levels[0].tier: expected an integer"},
        {"a list that is not a list", [](Fixture& f) { f.player["tankSpeed"] = 5; },
         "config/player.json, tankSpeed: expected an array"},
        {"an upgrade table too short",
         [](Fixture& f) {
             // Replaces the whole table with one entry fewer than the five required.
             f.player["bulletDamage"] = {1, 2, 3, 4};
         },
         "config/player.json, bulletDamage: has 4 entries, needs 5"},
        {"a skill table too short",
         [](Fixture& f) {
             // Three entries, the longest table that is still too short.
             f.player["laserDamage"] = {0, 1, 2};
         },
         "config/player.json, laserDamage: has 3 entries, needs 4"},
        {"a negative interval", [](Fixture& f) { f.player["bulletRate"][2] = -0.1; }, "bulletRate[2]"},
        {"no mega-laser parts", [](Fixture& f) { f.player["megaLaserMaxPart"] = 0; }, "megaLaserMaxPart"},
        {"survival too short to step back 20 waves", [](Fixture& f) { f.survival["waves"].erase(0); },
         "config/survival.json, waves: has 20 waves, needs at least 21"},
        {"survival wave with an unknown enemy",
         [](Fixture& f) { f.survival["waves"][7]["aircrafts"][0]["id"] = "X"; },
         "config/survival.json, waves[7].aircrafts[0].id"},
        {"a boss of no health", [](Fixture& f) { f.bosses["blimp"][0]["health"] = 0; },
         "config/bosses.json, blimp[0].health"},
        {"normal enemies that never fire", [](Fixture& f) { f.levels["levels"][0]["enemyFireRate"] = 0; },
         "config/levels.json, levels[0].enemyFireRate"},
        {"bullets flying backwards", [](Fixture& f) { f.levels["levels"][0]["enemyBulletSpeed"] = -1; },
         "config/levels.json, levels[0].enemyBulletSpeed"},
        {"survival enemies that never fire", [](Fixture& f) { f.survival["enemyFireRate"] = 0; },
         "config/survival.json, enemyFireRate"},
        {"a final boss that never fires",
         [](Fixture& f) {
             // The fixture has no rows for this boss, so one is added with nothing but the knob
             // under test.
             f.bosses["final"] = Json::array({{{"fireRate", 0}}});
         },
         "config/bosses.json, final[0].fireRate"},
        {"a part of no health",
         [](Fixture& f) {
             // The other two healths are valid, which leaves the gun's 0 as the fault to be named.
             f.bosses["ship"] = Json::array({{{"health", 5}, {"gunHealth", 0}, {"missileHealth", 1}}});
         },
         "config/bosses.json, ship[0].gunHealth"},
        {"an enemy listed twice",
         [](Fixture& f) { f.enemies["enemyDescriptions"].push_back(f.enemies["enemyDescriptions"][0]); },
         "config/enemies.json, enemyDescriptions[1].name: \"Enemy-Fighter\" is listed twice"},
        {"an enemy without a weapon key",
         [](Fixture& f) { f.enemies["enemyDescriptions"][0]["weapon"] = ""; }, "enemyDescriptions[0].weapon"},
        {"not JSON at all", [](Fixture&) {}, "config/bosses.json: not valid JSON",
         "{\"blimp\": [ {\"health\": 10 }"},
        {"a root that is not an object", [](Fixture&) {}, "config/bosses.json: expected an object", "[1, 2]"},
        // Hostile files: refused before a value is built, so they can't crash the parser.
        {"nesting 100000 levels deep", [](Fixture&) {},
         "config/bosses.json: not valid JSON: nested deeper than 32 levels",
         "{\"blimp\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        // Numbers beyond their field's type are faults, found before any conversion could saturate them.
        {"a boss health beyond a float", [](Fixture& f) { f.bosses["blimp"][0]["health"] = 1e39; },
         "config/bosses.json, blimp[0].health: 1e+39 is beyond the range of a float"},
        {"a part health below the lowest float",
         [](Fixture& f) {
             // Also negative, yet the range fault is the one expected: -1e39 lies below the lowest
             // float, about -3.4e38.
             f.bosses["ship"] = Json::array({{{"health", 5}, {"gunHealth", -1e39}, {"missileHealth", 1}}});
         },
         "config/bosses.json, ship[0].gunHealth: -1e+39 is beyond the range of a float"},
        {"a level length beyond a float", [](Fixture& f) { f.levels["levels"][0]["length"] = 1e300; },
         "config/levels.json, levels[0].length: 1e+300 is beyond the range of a float"},
        {"an upgrade table entry beyond a float", [](Fixture& f) { f.player["bulletDamage"][1] = 4e38; },
         "config/player.json, bulletDamage[1]: 4e+38 is beyond the range of a float"},
        {"a mega-laser damage beyond a float", [](Fixture& f) { f.player["megaLaserDamage"] = 1e39; },
         "config/player.json, megaLaserDamage: 1e+39 is beyond the range of a float"},
        {"a quantity beyond an integer",
         [](Fixture& f) { f.levels["levels"][0]["waves"][0]["aircrafts"][0]["qty"] = 10000000000LL; },
         "config/levels.json, levels[0].waves[0].aircrafts[0].qty: 10000000000 is beyond the range of an "
         "integer"},
        {"a score below the lowest integer",
         [](Fixture& f) { f.enemies["enemyDescriptions"][0]["score"] = -3000000000LL; },
         "config/enemies.json, enemyDescriptions[0].score: -3000000000 is beyond the range of an integer"},
        {"a tier beyond a 64-bit signed integer",
         [](Fixture& f) { f.levels["levels"][0]["tier"] = 18446744073709551615ULL; },
         "config/levels.json, levels[0].tier: 18446744073709551615 is beyond the range of an integer"},
        {"a ray count beyond an integer", [](Fixture& f) { f.player["bulletRays"][4] = 2147483648LL; },
         "config/player.json, bulletRays[4]: 2147483648 is beyond the range of an integer"},
        {"a survival quantity beyond an integer",
         [](Fixture& f) { f.survival["waves"][2]["aircrafts"][0]["qty"] = 2147483648LL; },
         "config/survival.json, waves[2].aircrafts[0].qty: 2147483648 is beyond the range of an integer"},
        {"a NUL byte and garbage after the value", [](Fixture&) {},
         "config/bosses.json: not valid JSON: a NUL byte",
         std::string("{\"blimp\": [{\"health\": 10}]}\0garbage", 35)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lines from the case before could otherwise satisfy the search for this one's message.
        logs.clear();
        // Built anew for each case, so the damage does not add up and each refusal comes from a
        // single change.
        Fixture f;
        c.breakIt(f);
        ConfigData data;
        EXPECT_FALSE(ConfigData::Load(f.Assets(c.bossesText), data));
        // Messages that begin with the file name can match right after the prefix; those that
        // begin at the field, such as "levels[0].tier: -1 is below 0", are found by the second
        // search.
        EXPECT_TRUE(Logged("Invalid packed data: " + c.message) || Logged(c.message));
        bool anyInvalid = false;
        // rfind with position 0 can match only at the start of the line, which makes it a test for
        // the prefix. Together with the check above, it asks for the message and for the common
        // form of report.
        for (const std::string& l : logs) anyInvalid = anyInvalid || l.rfind("Invalid packed data: ", 0) == 0;
        EXPECT_TRUE(anyInvalid);
    }
}

TEST_F(PackedData, NumbersAtTheEndsOfTheirTypesAreKeptExactly) {
    Fixture f;
    // The limits themselves are valid; only what lies beyond them is refused. Widening a float to
    // double loses nothing, and dump writes enough digits to read the same double back, so exact
    // equality can be asked for below.
    f.bosses["blimp"][0]["health"] = double(std::numeric_limits<float>::max());
    f.enemies["enemyDescriptions"][0]["score"] = std::numeric_limits<int>::max();
    ConfigData data;
    ASSERT_TRUE(ConfigData::Load(f.Assets(), data));
    EXPECT_EQ(data.bossesJson.blimp[0].health, std::numeric_limits<float>::max());
    EXPECT_EQ(data.enemyJson.enemyDescriptions[0].score, std::numeric_limits<int>::max());
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(PackedData, QuantitiesBelowOneCountAsOne) {
    Fixture f;
    // One quantity of 0 in the levels and one of -2 in survival: both are raised to 1 and the load
    // still succeeds.
    f.levels["levels"][0]["waves"][0]["aircrafts"][0]["qty"] = 0;
    f.survival["waves"][3]["aircrafts"][0]["qty"] = -2;
    ConfigData data;
    ASSERT_TRUE(ConfigData::Load(f.Assets(), data));
    EXPECT_EQ(data.levelsJson.levels[0].waves[0].aircrafts[0].qty, 1);
    EXPECT_EQ(data.survivalJson.waves[3].aircrafts[0].qty, 1);
    // A single line counts the groups of both files together, 1 + 1 = 2.
    EXPECT_TRUE(Logged("2 group qty below 1 counted as 1"));
}

TEST_F(PackedData, TheFinalBossNeedsNoHealthRow) {
    Fixture f;
    // The fixture has no "final" rows at all, yet tier 0 passes. For the blimp a tier without a
    // row is refused.
    f.levels["levels"][0]["boss"] = "Boss-Final";
    ConfigData data;
    EXPECT_TRUE(ConfigData::Load(f.Assets(), data));
}

TEST_F(PackedData, MissingTemplatesAreReportedByName) {
    Fixture f;
    ConfigData data;
    ASSERT_TRUE(ConfigData::Load(f.Assets(), data));
    // Exactly the names the fixture uses: the enemy in its waves and the boss of its level.
    std::set<std::string> known = {"Enemy-Fighter", "Boss-Blimp"};
    EXPECT_TRUE(data.CheckTemplates([&](std::string_view n) { return known.count(std::string(n)) > 0; }));
    // With the boss gone and the enemy still known, the failure and the name in the log can only
    // be about the boss.
    known.erase("Boss-Blimp");
    EXPECT_FALSE(data.CheckTemplates([&](std::string_view n) { return known.count(std::string(n)) > 0; }));
    EXPECT_TRUE(Logged("no template named \"Boss-Blimp\""));
}

TEST(EnemyData, GetDescriptionMatchesExactlyAndLogsAMiss) {
    EnemyDataJson data;
    // One name is the beginning of the other, and the scores 350 and 1 tell which entry was
    // returned.
    data.enemyDescriptions = {{"Enemy-Tank", "BADGER", "W", "A", 350}, {"Enemy-Tank2", "B2", "W", "A", 1}};
    std::vector<std::string> logs;
    Log::SetSink([&](std::string_view l) { logs.emplace_back(l); });
    ASSERT_NE(data.GetDescription("Enemy-Tank"), nullptr);
    EXPECT_EQ(data.GetDescription("Enemy-Tank")->score, 350);
    // Differs only in case, and that is enough for a miss: null is returned and the name is logged
    // as it was asked for.
    EXPECT_EQ(data.GetDescription("enemy-tank"), nullptr);
    // The sink refers to the local list, so it is removed before that list goes out of scope.
    Log::SetSink(nullptr);
    // One line for three lookups: the two hits logged nothing.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "Can't find enemy-tank");
}
