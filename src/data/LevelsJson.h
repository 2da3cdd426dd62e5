#pragma once

#include <string>
#include <vector>

// The campaign and survival content: levels made of waves made of enemy groups. Read from
// config/levels.json (a LevelsJson) and config/survival.json (one LevelJson); read-only after loading.

// One enemy group of a wave.
struct AircraftJson {
    // Template name of the enemy, also its entry in the enemy data. "Enemy-Big-Missile" sends five at once.
    std::string id;
    // Enemies the group sends in a campaign wave; below 1 counts as 1.
    int qty = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("qty", qty);
    }
    bool operator==(const AircraftJson&) const = default;

    // Enemies the group sends: qty (at least 1), or 2 * qty - 1 in survival, which keeps the spacing
    // over the doubled wave length.
    int Quantity(bool survival) const;
};

// One wave: its groups run side by side from the wave's start.
struct WaveJson {
    // Seconds over which each group is spread: first enemy at once, last at `length`.
    float length = 0;
    std::vector<AircraftJson> aircrafts;

    template <class V>
    void Fields(V& v) {
        v("length", length);
        v("aircrafts", aircrafts);
    }
    bool operator==(const WaveJson&) const = default;

    // Seconds each group is spread over: `length`, doubled in survival.
    float GroupLength(bool survival) const;
    // Seconds between two enemies of group `group`: GroupLength / (Quantity - 1); 0 for a single enemy
    // or a group index out of range.
    float SpawnInterval(int group, bool survival) const;
    // Seconds from the wave's start to the `k`-th enemy (0-based) of group `group`.
    float SpawnTime(int group, int k, bool survival) const;
    // Seconds until the last group has sent its last enemy (the wave then reports its end).
    float Duration(bool survival) const;
    // Enemies the whole wave sends (every group's Quantity).
    int EnemyCount(bool survival) const;
};

// How many objects of one pooled template a level can have alive at once, as the bot measured it
// (scripts/pool_sizes.py): the level's start makes that many, so play takes them without cloning.
struct PoolSizeJson {
    std::string id;  // template name, which is also the pool's name
    int qty = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("qty", qty);
    }
    bool operator==(const PoolSizeJson&) const = default;
};

// One campaign level (the survival file is one record of this type too).
struct LevelJson {
    // Seconds of waves before the boss comes. Not read in survival.
    float length = 0;
    std::vector<WaveJson> waves;
    // Template name of the boss, and the key of its briefing picture. Not read in survival.
    std::string boss;
    // Row of the boss's health table in the bosses file.
    int tier = 0;
    // Background picture set, 0 .. kMapCount - 1. Survival always uses set 0.
    int map = 0;
    // How the normal enemies' guns attack in this level, against their templates (1, also when left out:
    // as built). `enemyFireRate`: each gun fires that many times as often (its waits are divided by it);
    // `enemyBulletSpeed`: each shot leaves its gun that many times as fast. Bosses have their own rows.
    float enemyFireRate = 1;
    float enemyBulletSpeed = 1;
    // Pools filled at the level's start; missing: none (the pools then grow in play).
    std::vector<PoolSizeJson> pools;

    template <class V>
    void Fields(V& v) {
        v("length", length);
        v("waves", waves);
        v("boss", boss);
        v("tier", tier);
        v("map", map);
        v("enemyFireRate", enemyFireRate);
        v("enemyBulletSpeed", enemyBulletSpeed);
        v("pools", pools);
    }
    bool operator==(const LevelJson&) const = default;
};

struct LevelsJson {
    // Number of background picture sets the scrolling backgrounds provide (a level's `map` range).
    static constexpr int kMapCount = 4;

    // The campaign in play order; the index is the level id, the mission number is id + 1.
    std::vector<LevelJson> levels;

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
    }
    bool operator==(const LevelsJson&) const = default;

    // The record of the "temp.json" export: every wave of every level in order, length 0, no boss.
    LevelJson AllWaves() const;
};
