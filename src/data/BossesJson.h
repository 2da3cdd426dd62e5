#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// Per-level boss healths, read from config/bosses.json. Each list is indexed by a level's `tier`; all
// values are health points in the units of the player's damage.

struct BossEachLevelJson {
    // Health of the boss's main body.
    float health = 0;
    // How often the boss's guns fire against its template: each gun's time between volleys is divided by
    // it (1, also when left out: as built; 0.8: a fifth less often). The first round of bosses teaches
    // their patterns, the second presses them.
    float fireRate = 1;

    template <class V>
    void Fields(V& v) {
        v("health", health);
        v("fireRate", fireRate);
    }
    bool operator==(const BossEachLevelJson&) const = default;
};

struct BossHelicopterEachLevelJson : BossEachLevelJson {
    float missileHealth = 0;  // each missile launcher

    template <class V>
    void Fields(V& v) {
        BossEachLevelJson::Fields(v);
        v("missileHealth", missileHealth);
    }
    bool operator==(const BossHelicopterEachLevelJson&) const = default;
};

struct BossShipEachLevelJson : BossEachLevelJson {
    float gunHealth = 0;      // each gun turret
    float missileHealth = 0;  // each missile launcher

    template <class V>
    void Fields(V& v) {
        BossEachLevelJson::Fields(v);
        v("gunHealth", gunHealth);
        v("missileHealth", missileHealth);
    }
    bool operator==(const BossShipEachLevelJson&) const = default;
};

struct BossOctopusEachLevelJson : BossEachLevelJson {
    float handHealth = 0;  // each hand

    template <class V>
    void Fields(V& v) {
        BossEachLevelJson::Fields(v);
        v("handHealth", handHealth);
    }
    bool operator==(const BossOctopusEachLevelJson&) const = default;
};

struct BossWormEachLevelJson : BossEachLevelJson {
    float middleHealth = 0;  // each middle segment
    // Seconds the warning shows before the head bursts out, and the head's top sideways speed (world
    // units per second) as it steers towards the tank in the air. Left out: the worm's own 1.35 and 1.4.
    float warningTime = 1.35f;
    float headChase = 1.4f;

    template <class V>
    void Fields(V& v) {
        BossEachLevelJson::Fields(v);
        v("middleHealth", middleHealth);
        v("warningTime", warningTime);
        v("headChase", headChase);
    }
    bool operator==(const BossWormEachLevelJson&) const = default;
};

struct BossJumperEachLevelJson : BossEachLevelJson {
    float missileHealth = 0;  // each missile launcher
    float handHealth = 0;     // each hand

    template <class V>
    void Fields(V& v) {
        BossEachLevelJson::Fields(v);
        v("missileHealth", missileHealth);
        v("handHealth", handHealth);
    }
    bool operator==(const BossJumperEachLevelJson&) const = default;
};

// The final boss's row: its healths are on its template, so it holds only how often its guns fire.
struct BossFinalEachLevelJson {
    float fireRate = 1;  // as BossEachLevelJson::fireRate

    template <class V>
    void Fields(V& v) {
        v("fireRate", fireRate);
    }
    bool operator==(const BossFinalEachLevelJson&) const = default;
};

// The boss families. Each has one template; the final boss has no health table (its template holds it).
enum class BossKind { BLIMP, AIRSHIP, WORM, WRECKER, JUMPER, OCTOPUS, GUNTANK, HELICOPTER, SHIP, FINAL };

struct BossesJson {
    std::vector<BossHelicopterEachLevelJson> helicopter;
    std::vector<BossShipEachLevelJson> ship;
    std::vector<BossEachLevelJson> blimp;
    std::vector<BossEachLevelJson> wrecker;
    std::vector<BossEachLevelJson> airship;
    std::vector<BossEachLevelJson> guntank;
    std::vector<BossOctopusEachLevelJson> octopus;
    std::vector<BossWormEachLevelJson> worm;
    std::vector<BossJumperEachLevelJson> jumper;
    // Optional (left out: fires as built); indexed by the level's tier like the others.
    std::vector<BossFinalEachLevelJson> final;

    template <class V>
    void Fields(V& v) {
        v("helicopter", helicopter);
        v("ship", ship);
        v("blimp", blimp);
        v("wrecker", wrecker);
        v("airship", airship);
        v("guntank", guntank);
        v("octopus", octopus);
        v("worm", worm);
        v("jumper", jumper);
        v("final", final);
    }
    bool operator==(const BossesJson&) const = default;

    struct KindInfo {
        BossKind kind;
        const char* templateName;  // the boss template, and a level's `boss` value
        const char* listName;      // its list in this file; empty for the final boss
    };
    static constexpr std::array<KindInfo, 10> kKinds{{
        {BossKind::BLIMP, "Boss-Blimp", "blimp"},
        {BossKind::AIRSHIP, "Boss-Airship", "airship"},
        {BossKind::WORM, "Boss-Worm", "worm"},
        {BossKind::WRECKER, "Boss-Wrecker", "wrecker"},
        {BossKind::JUMPER, "Boss-Jumper", "jumper"},
        {BossKind::OCTOPUS, "Boss-Octopus", "octopus"},
        {BossKind::GUNTANK, "Boss-GunTank", "guntank"},
        {BossKind::HELICOPTER, "Boss-Helicopter", "helicopter"},
        {BossKind::SHIP, "Boss-Ship", "ship"},
        {BossKind::FINAL, "Boss-Final", ""},
    }};

    // The kind whose template is named `templateName`, or none.
    static std::optional<BossKind> KindOf(std::string_view templateName);
    static const KindInfo& Info(BossKind kind);
    // Rows in the kind's list (the tiers it supports); 0 for the final boss, which has no list.
    size_t TierCount(BossKind kind) const;
};
