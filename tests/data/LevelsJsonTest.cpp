/*
 * Checks how a wave's length and group sizes become enemy counts, send times and an end time, and
 * how the waves of several levels are joined into one list. The levels are built in memory, so no
 * configuration file is read. The counting tests run the same rules in normal and in survival
 * mode, and the last test covers the joined list.
 */
#include "data/LevelsJson.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
WaveJson Wave(float length, std::vector<AircraftJson> groups) {
    return WaveJson{length, std::move(groups)};
}
}  // namespace

// How many enemies a group sends, when, and when the wave is over, in both modes.
TEST(WaveCounting, GroupsSpreadTheirEnemiesOverTheWaveLength) {
    struct Case {
        const char* what;
        WaveJson wave;
        // Survival sends 2n - 1 enemies for a quantity of n, over twice the wave length, which
        // leaves the spacing unchanged. A quantity of 3 over 10 s has a gap of 10 / 2 = 5 s, and 5
        // enemies over 20 s have 20 / 4 = 5 s.
        bool survival;
        std::vector<int> counts;                // per group
        std::vector<std::vector<float>> times;  // per group, each enemy's send time
        float duration;
    } cases[] = {
        {"qty 4 over 6 s", Wave(6, {{"A", 4}}), false, {4}, {{0, 2, 4, 6}}, 6},
        {"qty 1 sends one at once", Wave(6, {{"A", 1}}), false, {1}, {{0}}, 0},
        {"qty 0 counts as 1", Wave(6, {{"A", 0}}), false, {1}, {{0}}, 0},
        {"negative qty counts as 1", Wave(6, {{"A", -4}}), true, {1}, {{0}}, 0},
        {"the last group decides the end", Wave(6, {{"A", 1}, {"B", 3}}), false, {1, 3}, {{0}, {0, 3, 6}}, 6},
        {"survival: qty 3 over 10 s sends 5 over 20 s",
         Wave(10, {{"A", 3}}),
         true,
         {5},
         {{0, 5, 10, 15, 20}},
         20},
        {"survival keeps a single enemy single", Wave(10, {{"A", 1}}), true, {1}, {{0}}, 0},
        {"survival doubles every group",
         Wave(4, {{"A", 2}, {"B", 5}}),
         true,
         {3, 9},
         {{0, 4, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int total = 0;
        for (size_t g = 0; g < c.counts.size(); ++g) {
            const AircraftJson& group = c.wave.aircrafts[g];
            // Stops the case on a wrong count, because the send times below are looked up by this
            // count.
            ASSERT_EQ(group.Quantity(c.survival), c.counts[g]);
            total += c.counts[g];
            for (int k = 0; k < c.counts[g]; ++k)
                EXPECT_FLOAT_EQ(c.wave.SpawnTime(int(g), k, c.survival), c.times[g][size_t(k)])
                    << "enemy " << k;
        }
        EXPECT_EQ(c.wave.EnemyCount(c.survival), total);
        // The wave ends with the last enemy sent, not with its nominal length: a lone enemy in a 6
        // s wave gives 0.
        EXPECT_FLOAT_EQ(c.wave.Duration(c.survival), c.duration);
    }
}

TEST(WaveCounting, ASingleEnemyGroupHasNoInterval) {
    // The gap is the length divided by one less than the count, here 8 / (2 - 1) = 8. A lone enemy
    // would divide by zero, so its gap is defined as 0.
    WaveJson w = Wave(8, {{"A", 1}, {"B", 2}});
    EXPECT_EQ(w.SpawnInterval(0, false), 0);
    EXPECT_EQ(w.SpawnInterval(1, false), 8);
    EXPECT_EQ(w.SpawnInterval(1, true), 8);   // 3 enemies over 16 s keep the spacing
    EXPECT_EQ(w.SpawnInterval(2, false), 0);  // no such group
    EXPECT_EQ(w.SpawnInterval(-1, false), 0);
}

TEST(WaveCounting, TheWaveExportListsEveryWaveOfEveryLevelInOrder) {
    auto level = [](float length, std::vector<WaveJson> waves, const char* boss, int tier, int map) {
        LevelJson l;
        l.length = length;
        l.waves = std::move(waves);
        l.boss = boss;
        l.tier = tier;
        l.map = map;
        return l;
    };
    LevelsJson levels;
    levels.levels.push_back(level(30, {Wave(1, {{"A", 1}}), Wave(2, {{"B", 2}})}, "Boss-Blimp", 1, 2));
    levels.levels.push_back(level(40, {Wave(3, {{"C", 3}})}, "Boss-Worm", 0, 1));
    LevelJson all = levels.AllWaves();
    ASSERT_EQ(all.waves.size(), 3u);
    EXPECT_EQ(all.waves[0].aircrafts[0].id, "A");
    EXPECT_EQ(all.waves[1].aircrafts[0].id, "B");
    EXPECT_EQ(all.waves[2].aircrafts[0].id, "C");
    // Only the waves are carried over. Both source levels set a length, a boss and a map, so the
    // empty values here show that neither level leaks into the result.
    EXPECT_EQ(all.length, 0);
    EXPECT_EQ(all.boss, "");
    EXPECT_EQ(all.tier, 0);
    EXPECT_EQ(all.map, 0);
}
