#pragma once

#include <string>
#include <string_view>
#include <vector>

// Briefing card and score of one kind of normal enemy.
struct EnemyDescriptionJson {
    // Template name of the enemy; a clone finds its entry by its own name minus the 7-character suffix.
    std::string name;
    // Translation keys of the briefing card's title and of its weapon and armour lines.
    std::string longName;
    std::string weapon;
    std::string armor;
    // Points for destroying one.
    int score = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("longName", longName);
        v("weapon", weapon);
        v("armor", armor);
        v("score", score);
    }
    bool operator==(const EnemyDescriptionJson&) const = default;
};

// Root of config/enemies.json.
struct EnemyDataJson {
    std::vector<EnemyDescriptionJson> enemyDescriptions;

    template <class V>
    void Fields(V& v) {
        v("enemyDescriptions", enemyDescriptions);
    }
    bool operator==(const EnemyDataJson&) const = default;

    // The first entry named exactly `name`; none after the log line "Can't find NAME". The pointer
    // stays valid while this record lives unchanged.
    const EnemyDescriptionJson* GetDescription(std::string_view name) const;
};
