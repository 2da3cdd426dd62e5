#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ConfigData.h"
#include "platform/Assets.h"
#include "platform/Log.h"

// The configuration packed with the game loads, validates, and has the shape the game is built on.
namespace {
class Shipped : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::vector<std::string> logs;
        Log::SetSink([&](std::string_view l) { logs.emplace_back(l); });
        ConfigAssets assets;
        readOk = ConfigAssets::ReadAll(assets);
        loadOk = ConfigData::Load(assets, data);
        Log::SetSink(nullptr);
        for (const std::string& l : logs) problems += l + "\n";
    }
    // The health row of a mission's boss (none for the final boss, whose healths are on its template).
    static const BossEachLevelJson* Row(const ConfigData& d, const LevelJson& level) {
        const BossesJson& b = d.bossesJson;
        size_t t = size_t(level.tier);
        switch (*BossesJson::KindOf(level.boss)) {
            case BossKind::BLIMP:
                return &b.blimp[t];
            case BossKind::AIRSHIP:
                return &b.airship[t];
            case BossKind::WORM:
                return &b.worm[t];
            case BossKind::WRECKER:
                return &b.wrecker[t];
            case BossKind::JUMPER:
                return &b.jumper[t];
            case BossKind::OCTOPUS:
                return &b.octopus[t];
            case BossKind::GUNTANK:
                return &b.guntank[t];
            case BossKind::HELICOPTER:
                return &b.helicopter[t];
            case BossKind::SHIP:
                return &b.ship[t];
            case BossKind::FINAL:
                return nullptr;
        }
        return nullptr;
    }
    static float BodyHealth(const ConfigData& d, const LevelJson& level) {
        const BossEachLevelJson* row = Row(d, level);
        return row ? row->health : 0;
    }
    static nlohmann::json Table(const char* language) {
        std::string text;
        EXPECT_TRUE(Assets::ReadText(std::string("lang/") + language + ".json", text));
        return nlohmann::json::parse(text, nullptr, false);
    }
    static inline ConfigData data;
    static inline bool readOk = false, loadOk = false;
    static inline std::string problems;
};

// A new enemy kind must be added here too: the description count is compared with the size of this
// list.
const char* const kEnemies[] = {"Enemy-Fighter",        "Enemy-Bomber",     "Enemy-Strafer",
                                "Enemy-Jet-Shield",     "Enemy-Blimp",      "Enemy-Item-Dropper",
                                "Enemy-Helicopter",     "Enemy-Tank",       "Enemy-Dozer",
                                "Enemy-Cruise-Missile", "Enemy-Big-Missile"};
}  // namespace

TEST_F(Shipped, TheFiveFilesLoadAndValidate) {
    EXPECT_TRUE(readOk);
    EXPECT_TRUE(loadOk) << problems;
    // A load that succeeds but logs something fails here as well.
    EXPECT_TRUE(problems.empty()) << problems;
}

TEST_F(Shipped, TheCampaignHasTwentyMissionsWithEveryBossAndTheFinalLast) {
    ASSERT_TRUE(loadOk);
    const auto& levels = data.levelsJson.levels;
    ASSERT_EQ(levels.size(), 20u);
    EXPECT_EQ(levels.back().boss, "Boss-Final");
    std::map<std::string, int> seen;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("mission " + std::to_string(i + 1));
        // The count before this mission is the expected tier: the first meeting with a boss is
        // tier 0, the second tier 1. Reordering missions that share a boss therefore means moving
        // their tiers too.
        int before = seen[levels[i].boss]++;
        // A boss comes back one tier stronger each time it appears.
        if (levels[i].boss != "Boss-Final") {
            EXPECT_EQ(levels[i].tier, before);
        }
    }
    for (const BossesJson::KindInfo& k : BossesJson::kKinds) {
        SCOPED_TRACE(k.templateName);
        // Looking up a boss that was not met inserts a 0, so a missing kind fails the comparison
        // instead of the lookup.
        EXPECT_GE(seen[k.templateName], 1);
        if (k.kind != BossKind::FINAL) {
            EXPECT_GE(seen[k.templateName], 2);
        }
    }
    // Together with the check on the last mission, this rules out an earlier appearance of the
    // final boss.
    EXPECT_EQ(seen["Boss-Final"], 1);
}

TEST_F(Shipped, DifficultyRisesThroughTheCampaign) {
    ASSERT_TRUE(loadOk);
    const auto& levels = data.levelsJson.levels;
    auto perWave = [](const LevelJson& l) {
        int n = 0;
        for (const WaveJson& w : l.waves) n += w.EnemyCount(false);
        return float(n) / float(l.waves.size());
    };
    float firstHalf = 0, secondHalf = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        (i < 10 ? firstHalf : secondHalf) += perWave(levels[i]);
        if (i > 0) {
            EXPECT_GE(levels[i].length, levels[i - 1].length) << "mission " << i + 1;
            EXPECT_GE(levels[i].waves.size(), levels[i - 1].waves.size()) << "mission " << i + 1;
        }
    }
    EXPECT_GT(secondHalf, 1.5f * firstHalf);
    // Boss health follows the curve 2000 x 1.17^(m-1) of mission m: the fights near the ground, harder to
    // dodge, sit below it (the wrecker's second fight lowest, at about 62 %, where a novice wins it about
    // as often as its neighbours), none far above (the final boss keeps its healths on its template).
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        float curve = 2000.f * std::pow(1.17f, float(i));
        float share = BodyHealth(data, levels[i]) / curve;
        EXPECT_GE(share, 0.6f) << "mission " << i + 1;
        EXPECT_LE(share, 1.15f) << "mission " << i + 1;
    }
}

// A boss met again attacks harder than before: its guns fire more often, the worm's warning is no longer
// and its head chases no slower. And the campaign's first waves teach: mission 1 opens with
// fewer planes (fewer aimed shots at once) than it ends its round of waves with.
TEST_F(Shipped, LaterAppearancesPressTheirAttacksAndMissionOneStartsGently) {
    ASSERT_TRUE(loadOk);
    const auto& levels = data.levelsJson.levels;
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j) {
            const BossEachLevelJson *a = Row(data, levels[i]), *b = Row(data, levels[j]);
            if (!a || !b || levels[i].boss != levels[j].boss) continue;
            SCOPED_TRACE(levels[i].boss + " in missions " + std::to_string(i + 1) + " and " +
                         std::to_string(j + 1));
            EXPECT_LT(a->fireRate, b->fireRate);
        }
    const auto& worm = data.bossesJson.worm;
    for (size_t t = 1; t < worm.size(); ++t) {
        EXPECT_GE(worm[t - 1].warningTime, worm[t].warningTime);
        EXPECT_LE(worm[t - 1].headChase, worm[t].headChase);
    }
    const auto& first = levels.front().waves;
    ASSERT_GE(first.size(), 2u);
    EXPECT_LT(first.front().EnemyCount(false), first.back().EnemyCount(false));
}

// The waves press harder mission by mission through what their guns do: mission 1's planes fire as built
// (it teaches), and from there neither how often the normal enemies fire nor how fast their bullets fly
// ever falls, up to clearly more in the last missions; a bullet stays slow enough to read and dodge (at
// most half as fast again as built). The final fight fires more often than its template.
TEST_F(Shipped, TheWavesAttackHarderMissionByMissionThroughTheirGuns) {
    ASSERT_TRUE(loadOk);
    const auto& levels = data.levelsJson.levels;
    EXPECT_EQ(levels.front().enemyFireRate, 1);
    EXPECT_EQ(levels.front().enemyBulletSpeed, 1);
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE("mission " + std::to_string(i + 1));
        EXPECT_GE(levels[i].enemyFireRate, levels[i - 1].enemyFireRate);
        EXPECT_GE(levels[i].enemyBulletSpeed, levels[i - 1].enemyBulletSpeed);
        EXPECT_LE(levels[i].enemyBulletSpeed, 1.5f);
    }
    EXPECT_GE(levels.back().enemyFireRate, 1.5f);
    EXPECT_GE(levels.back().enemyBulletSpeed, 1.25f);
    EXPECT_EQ(data.survivalJson.enemyFireRate, 1) << "survival grows through its waves";
    ASSERT_EQ(data.bossesJson.final.size(), 1u);
    EXPECT_GT(data.bossesJson.final[0].fireRate, 1);
}

TEST_F(Shipped, TwoAppearancesOfOneBossGetDifferentHealth) {
    ASSERT_TRUE(loadOk);
    const auto& levels = data.levelsJson.levels;
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j)
            if (levels[i].boss == levels[j].boss && levels[i].boss != "Boss-Final") {
                // The comparison is strict and follows campaign order, so a later meeting with
                // equal health fails, even where both values lie within the band around the curve.
                EXPECT_LT(BodyHealth(data, levels[i]), BodyHealth(data, levels[j])) << levels[i].boss;
            }
}

TEST_F(Shipped, SurvivalHasThirtyWavesThatRampUp) {
    ASSERT_TRUE(loadOk);
    const auto& waves = data.survivalJson.waves;
    // Thirty waves keep the first ten and the last ten apart. It also protects the index below,
    // whose unsigned subtraction would wrap around with fewer than ten waves.
    ASSERT_GE(waves.size(), 30u);
    int first = 0, last = 0;
    for (size_t i = 0; i < 10; ++i) {
        first += waves[i].EnemyCount(true);
        last += waves[waves.size() - 10 + i].EnemyCount(true);
    }
    EXPECT_GT(last, 2 * first);
}

TEST_F(Shipped, EveryEnemyKindIsDescribedAndEveryKeyTranslated) {
    ASSERT_TRUE(loadOk);
    nlohmann::json en = Table("English"), vi = Table("Vietnamese");
    ASSERT_TRUE(en.is_object());
    ASSERT_TRUE(vi.is_object());
    std::set<std::string> used;
    auto collect = [&](const LevelJson& l) {
        for (const WaveJson& w : l.waves)
            for (const AircraftJson& a : w.aircrafts) used.insert(a.id);
    };
    for (const LevelJson& l : data.levelsJson.levels) collect(l);
    collect(data.survivalJson);
    for (const char* name : kEnemies) {
        SCOPED_TRACE(name);
        const EnemyDescriptionJson* d = data.enemyJson.GetDescription(name);
        ASSERT_NE(d, nullptr);
        EXPECT_GT(d->score, 0);
        EXPECT_TRUE(en.contains(d->weapon) && vi.contains(d->weapon)) << d->weapon;
        EXPECT_TRUE(en.contains(d->armor) && vi.contains(d->armor)) << d->armor;
        // The briefing's card title is a key too, shown in the player's language.
        ASSERT_TRUE(en.contains(d->longName) && vi.contains(d->longName)) << d->longName;
        EXPECT_EQ(en[d->longName], d->longName);
        EXPECT_NE(vi[d->longName], d->longName) << "not translated";
        // The dropper comes from the item manager, not from waves; every other kind is played.
        if (std::string(name) != "Enemy-Item-Dropper") {
            EXPECT_TRUE(used.count(name)) << "never sent";
        }
    }
    EXPECT_EQ(data.enemyJson.enemyDescriptions.size(), std::size(kEnemies));
}

TEST_F(Shipped, TheUpgradeTablesCoverEveryLevelAndImprove) {
    ASSERT_TRUE(loadOk);
    const PlayerStatsDataJson& p = data.playerStatsData;
    using U = PlayerStatsDataJson::Upgrade;
    for (U u : {U::BULLET_DAMAGE, U::BULLET_RAYS, U::BULLET_RATE, U::TANK_SPEED})
        EXPECT_EQ(p.MaxUpgradeLevel(u), 4);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(p.MaxSkillLevel(s), 3) << "skill " << s;
    // Despite the name, equal neighbours pass; a drop is what fails. Comparison starts at the
    // given index, and a table with nothing after that index passes, so the lengths are left to
    // the maximum level checks above.
    auto rising = [](const std::vector<float>& t, size_t from) {
        for (size_t i = from + 1; i < t.size(); ++i)
            if (t[i] < t[i - 1]) return false;
        return true;
    };
    auto falling = [](const std::vector<float>& t, size_t from) {
        for (size_t i = from + 1; i < t.size(); ++i)
            if (t[i] > t[i - 1]) return false;
        return true;
    };
    EXPECT_TRUE(rising(p.bulletDamage, 0));
    EXPECT_TRUE(falling(p.bulletRate, 0));
    EXPECT_TRUE(rising(p.tankSpeed, 0));
    // Skill tables are compared from index 1, so their entry for level 0 takes no part in the
    // ordering.
    EXPECT_TRUE(rising(p.missileDamage, 1) && falling(p.missileRate, 1));
    EXPECT_TRUE(rising(p.extraMissileDamage, 1) && falling(p.extraMissileRate, 1));
    EXPECT_TRUE(rising(p.laserDamage, 1) && rising(p.lightningDamage, 1) && rising(p.lightningJumpTimes, 1));
    EXPECT_TRUE(rising(p.explodeDamage, 1));
    for (size_t i = 1; i < p.bulletRays.size(); ++i) EXPECT_GE(p.bulletRays[i], p.bulletRays[i - 1]);
}

TEST_F(Shipped, BothTranslationTablesHoldTheSameKeysIncludingTheGamesOwnTexts) {
    nlohmann::json en = Table("English"), vi = Table("Vietnamese");
    ASSERT_TRUE(en.is_object());
    ASSERT_TRUE(vi.is_object());
    // Both directions are needed: this loop finds keys missing from Vietnamese, the next one finds
    // keys missing from English.
    for (auto& [k, v] : en.items()) {
        EXPECT_TRUE(vi.contains(k)) << k;
        // The type test comes first because reading a non-string value as a string would throw.
        EXPECT_TRUE(v.is_string() && !v.get<std::string>().empty()) << k;
    }
    for (auto& [k, v] : vi.items()) {
        EXPECT_TRUE(en.contains(k)) << k;
        EXPECT_TRUE(v.is_string() && !v.get<std::string>().empty()) << k;
    }
    // Equal key sets would not notice a text missing from both tables, so these keys are asked for
    // by name.
    const char* required[] = {"MISSION",
                              "M",
                              "MISSION COMPLETED",
                              "SURVIVAL",
                              "SURVIVAL MODE",
                              "TUTORIAL",
                              "TUTORIAL COMPLETE",
                              "TUTORIAL0",
                              "TUTORIAL1",
                              "TUTORIAL2",
                              "TUTORIAL3",
                              "READY",
                              "GAME OVER",
                              "WEAPON",
                              "ARMOR",
                              "SCORE",
                              "SKILL POINTS:",
                              "SHIELD UP",
                              "NUKE UP",
                              "DAMAGE UP",
                              "RATE UP",
                              "GUN UP",
                              "TANK SPEED UP",
                              "MEGA LASER UP"};
    for (const char* k : required) EXPECT_TRUE(en.contains(k) && vi.contains(k)) << k;
    // One table is enough here, since the loops above already require each Vietnamese key to exist
    // in English.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(vi.contains("SKILL DESCRIPTION " + std::to_string(i))) << i;
}
