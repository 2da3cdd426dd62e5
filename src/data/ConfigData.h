#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BossesJson.h"
#include "data/EnemyDataJson.h"
#include "data/LevelsJson.h"
#include "data/PackedJson.h"
#include "data/PlayerStatsDataJson.h"
#include "platform/Assets.h"

// The five packed configuration texts, as the game controller holds them.
struct ConfigAssets {
    static constexpr const char* kLevelsFile = "config/levels.json";
    static constexpr const char* kSurvivalFile = "config/survival.json";
    static constexpr const char* kEnemyDataFile = "config/enemies.json";
    static constexpr const char* kBossesFile = "config/bosses.json";
    static constexpr const char* kPlayerStatsFile = "config/player.json";

    TextAsset levelsAsset;
    TextAsset survivalAsset;
    TextAsset enemyDataAsset;
    TextAsset bossesAsset;
    TextAsset playerStatAsset;

    // Reads the five files from the asset folder. Each missing one is logged; false when any is.
    static bool ReadAll(ConfigAssets& out);
};

// The loaded configuration. Invalid packed data is a mistake in the game itself: Load logs every fault
// as "Invalid packed data: FILE, FIELD: what" and answers false, and the game stops with exit code 1.
struct ConfigData {
    // Waves the survival level steps back after its last one, so it needs one more than this.
    static constexpr int kSurvivalRollBack = 20;

    LevelsJson levelsJson;
    LevelJson survivalJson;
    EnemyDataJson enemyJson;
    BossesJson bossesJson;
    PlayerStatsDataJson playerStatsData;

    struct Fault {
        std::string file;
        std::string field;
        std::string message;
    };

    // Parses and checks the five texts into `out`. A group `qty` below 1 is set to 1. Every fault is
    // logged; answers false when there is any (then `out` holds what could be read).
    static bool Load(const ConfigAssets& assets, ConfigData& out);
    // The same checks without logging: every fault of the loaded data (reading is not repeated).
    std::vector<Fault> Validate() const;
    // Checks that every enemy and boss the data names is a registered template (`exists`, usually
    // Templates::Exists); logs each missing one and answers false when any is.
    bool CheckTemplates(const std::function<bool(std::string_view)>& exists) const;
    // The same for the normal enemies alone: every enemy a wave group or enemies.json names has a
    // template, and every wave group's enemy has a description.
    bool CheckEnemyTemplates(const std::function<bool(std::string_view)>& exists) const;

    // Sets each group's `qty` below 1 to 1; answers how many were changed.
    static int NormaliseQuantities(LevelJson& level);
};
