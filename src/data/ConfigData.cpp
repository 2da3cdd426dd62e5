/*
 * Turns the packed JSON texts into the game's records and refuses data that breaks their rules.
 * ReadAll fills the text assets; Load parses them, raises low group quantities and, if parsing met
 * no fault, runs Validate. Faults gather in one list as file, field and message, and Load logs
 * them one per line. Validate also compares files with each other, such as a level's boss tier
 * with the rows in bosses.json. The two template checks stand apart from Load, because they need
 * the caller's `exists` to tell which templates there are.
 */
#include "data/ConfigData.h"

#include <cmath>
#include <set>

#include "platform/Log.h"

namespace {
using Fault = ConfigData::Fault;

// Adds the faults of one file to a list it shares with the other checkers. It holds that list by
// reference, so the list must outlive it. A failed check records its fault and returns normally,
// which lets one run report every problem instead of the first.
struct Checker {
    std::vector<Fault>& faults;
    const char* file;
    void Add(std::string field, std::string message) {
        faults.push_back({file, std::move(field), std::move(message)});
    }
    template <class L>
    void NotEmpty(const L& list, const std::string& field) {
        if (list.empty()) Add(field, "must not be empty");
    }
    void Positive(float value, const std::string& field) {
        // The finite test is needed as well: infinity is above 0, and a NaN compares false with
        // everything, so both would pass the second test alone.
        if (!std::isfinite(value) || value <= 0) Add(field, std::to_string(value) + " must be above 0");
    }
    template <class T>
    void Table(const std::vector<T>& list, size_t need, const std::string& field) {
        // A short table gets one fault for its length, and the entries it does have are still
        // checked. Entries beyond `need` are allowed but must be above 0 too.
        if (list.size() < need)
            Add(field, "has " + std::to_string(list.size()) + " entries, needs " + std::to_string(need));
        for (size_t i = 0; i < list.size(); ++i)
            Positive(float(list[i]), field + "[" + std::to_string(i) + "]");
    }
};

// Nested calls build the full path of a fault: the second group in the first wave of the third
// level is reported as "levels[2].waves[0].aircrafts[1].id".
std::string At(const std::string& list, size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

// `where` is put straight in front of "waves", so it must be empty or end with a dot: "levels[2]."
// for a level, "" for the survival file, whose waves lie at the top.
void CheckWaves(Checker& c, const LevelJson& level, const std::string& where, const EnemyDataJson& enemies) {
    c.NotEmpty(level.waves, where + "waves");
    for (size_t w = 0; w < level.waves.size(); ++w) {
        const WaveJson& wave = level.waves[w];
        std::string wf = At(where + "waves", w);
        c.Positive(wave.length, wf + ".length");
        c.NotEmpty(wave.aircrafts, wf + ".aircrafts");
        for (size_t a = 0; a < wave.aircrafts.size(); ++a) {
            const AircraftJson& group = wave.aircrafts[a];
            std::string af = At(wf + ".aircrafts", a) + ".id";
            // The enemy data must already be loaded, since a group's id has to match a
            // description's name exactly.
            bool described = false;
            for (const EnemyDescriptionJson& d : enemies.enemyDescriptions)
                described = described || d.name == group.id;
            if (!described) c.Add(af, "\"" + group.id + "\" has no entry in " + ConfigAssets::kEnemyDataFile);
        }
    }
}

template <class Row>
void CheckRows(Checker& c, const std::vector<Row>& rows, const char* list) {
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string rf = At(list, i);
        // Going through the row's JSON form gives the fields by name, inherited ones included, so
        // one function serves every boss type and a new field is checked as well. The fields must
        // all be numbers for this. A ship row whose gunHealth is 0 gives a fault at
        // "ship[0].gunHealth".
        JsonRecord::Json j = JsonRecord::ToJson(rows[i]);
        for (auto it = j.begin(); it != j.end(); ++it)
            c.Positive(it->template get<float>(), rf + "." + it.key());
    }
}
}  // namespace

bool ConfigAssets::ReadAll(ConfigAssets& out) {
    // The items point into `out`, so the texts land directly in the caller's assets.
    struct Item {
        const char* file;
        TextAsset* asset;
    } items[] = {{kLevelsFile, &out.levelsAsset},
                 {kSurvivalFile, &out.survivalAsset},
                 {kEnemyDataFile, &out.enemyDataAsset},
                 {kBossesFile, &out.bossesAsset},
                 {kPlayerStatsFile, &out.playerStatAsset}};
    bool ok = true;
    for (Item& item : items) {
        item.asset->name = item.file;
        if (!Assets::ReadText(item.file, item.asset->text)) {
            Log::Line(std::string("Can't find ") + item.file);
            // The loop goes on after a failure, so that each file that can't be read gets its own
            // log line.
            ok = false;
        }
    }
    return ok;
}

// Raises each group quantity below 1 to 1 and answers how many it raised: quantities 0, -2 and 5
// become 1, 1 and 5, and the answer is 2.
int ConfigData::NormaliseQuantities(LevelJson& level) {
    int changed = 0;
    for (WaveJson& wave : level.waves)
        for (AircraftJson& group : wave.aircrafts)
            if (group.qty < 1) {
                group.qty = 1;
                ++changed;
            }
    return changed;
}

// Writes into `out` as it goes, so after a false answer `out` may hold partly read or invalid data
// and should not be used.
bool ConfigData::Load(const ConfigAssets& assets, ConfigData& out) {
    std::vector<Fault> faults;
    // Generic over the record type. It tags each parse fault with its file, which the parser's own
    // faults do not carry here.
    auto read = [&](const TextAsset& asset, const char* file, auto& record) {
        std::vector<PackedJson::Fault> f;
        PackedJson::Read(asset.text, record, f);
        for (PackedJson::Fault& one : f)
            faults.push_back({file, std::move(one.field), std::move(one.message)});
    };
    read(assets.levelsAsset, ConfigAssets::kLevelsFile, out.levelsJson);
    read(assets.survivalAsset, ConfigAssets::kSurvivalFile, out.survivalJson);
    read(assets.enemyDataAsset, ConfigAssets::kEnemyDataFile, out.enemyJson);
    read(assets.bossesAsset, ConfigAssets::kBossesFile, out.bossesJson);
    read(assets.playerStatAsset, ConfigAssets::kPlayerStatsFile, out.playerStatsData);

    // A low quantity is mended and logged, not refused; Validate does not look at quantities, so
    // it is dealt with only here.
    int fixed = NormaliseQuantities(out.survivalJson);
    for (LevelJson& level : out.levelsJson.levels) fixed += NormaliseQuantities(level);
    if (fixed > 0) Log::Line("Packed data: " + std::to_string(fixed) + " group qty below 1 counted as 1");

    // Values are validated only after a clean parse. A field that could not be read might still
    // hold its default and raise further faults that merely follow from the first.
    if (faults.empty()) faults = out.Validate();
    for (const Fault& f : faults)
        Log::Line("Invalid packed data: " + f.file + (f.field.empty() ? "" : ", " + f.field) + ": " +
                  f.message);
    return faults.empty();
}

// Checks the records as they stand in memory and changes nothing. An empty result means that no
// rule was broken.
std::vector<ConfigData::Fault> ConfigData::Validate() const {
    std::vector<Fault> faults;

    Checker lv{faults, ConfigAssets::kLevelsFile};
    lv.NotEmpty(levelsJson.levels, "levels");
    for (size_t i = 0; i < levelsJson.levels.size(); ++i) {
        const LevelJson& level = levelsJson.levels[i];
        std::string where = At("levels", i);
        lv.Positive(level.length, where + ".length");
        lv.Positive(level.enemyFireRate, where + ".enemyFireRate");
        lv.Positive(level.enemyBulletSpeed, where + ".enemyBulletSpeed");
        CheckWaves(lv, level, where + ".", enemyJson);
        if (level.map < 0 || level.map >= LevelsJson::kMapCount)
            lv.Add(where + ".map", std::to_string(level.map) + " is not a picture set 0.." +
                                       std::to_string(LevelsJson::kMapCount - 1));
        // The order of these tests matters. The kind must be known before it is dereferenced, and
        // a negative tier must be caught before the cast to size_t, which would turn -1 into a
        // huge number. With 3 rows, tiers 0 to 2 pass and 3 is a fault. The final boss has no
        // upper limit, as it has no health table.
        auto kind = BossesJson::KindOf(level.boss);
        if (!kind) {
            lv.Add(where + ".boss", "\"" + level.boss + "\" is not a boss");
        } else if (level.tier < 0) {
            lv.Add(where + ".tier", std::to_string(level.tier) + " is below 0");
        } else if (*kind != BossKind::FINAL && size_t(level.tier) >= bossesJson.TierCount(*kind)) {
            lv.Add(where + ".tier", std::to_string(level.tier) + " is beyond the " +
                                        std::to_string(bossesJson.TierCount(*kind)) + " rows of " +
                                        ConfigAssets::kBossesFile + " " + BossesJson::Info(*kind).listName);
        }
    }

    Checker sv{faults, ConfigAssets::kSurvivalFile};
    CheckWaves(sv, survivalJson, "", enemyJson);
    sv.Positive(survivalJson.enemyFireRate, "enemyFireRate");
    sv.Positive(survivalJson.enemyBulletSpeed, "enemyBulletSpeed");
    // With this minimum, the wave kSurvivalRollBack places before the last one always exists.
    if (survivalJson.waves.size() < size_t(kSurvivalRollBack + 1))
        sv.Add("waves", "has " + std::to_string(survivalJson.waves.size()) + " waves, needs at least " +
                            std::to_string(kSurvivalRollBack + 1));

    Checker en{faults, ConfigAssets::kEnemyDataFile};
    en.NotEmpty(enemyJson.enemyDescriptions, "enemyDescriptions");
    std::set<std::string> names;
    for (size_t i = 0; i < enemyJson.enemyDescriptions.size(); ++i) {
        const EnemyDescriptionJson& d = enemyJson.enemyDescriptions[i];
        std::string where = At("enemyDescriptions", i);
        if (d.name.empty()) en.Add(where + ".name", "must not be empty");
        // insert answers false in `second` for a name already in the set, so the first use passes
        // and each later one is a fault.
        if (!names.insert(d.name).second) en.Add(where + ".name", "\"" + d.name + "\" is listed twice");
        if (d.longName.empty()) en.Add(where + ".longName", "must not be empty");
        if (d.weapon.empty()) en.Add(where + ".weapon", "must not be empty");
        if (d.armor.empty()) en.Add(where + ".armor", "must not be empty");
        if (d.score < 0) en.Add(where + ".score", std::to_string(d.score) + " is below 0");
    }

    Checker bo{faults, ConfigAssets::kBossesFile};
    // An empty list passes CheckRows. If a level uses that boss, the fault appears at the level's
    // tier instead, because TierCount is then 0 and even tier 0 is beyond it.
    CheckRows(bo, bossesJson.helicopter, "helicopter");
    CheckRows(bo, bossesJson.ship, "ship");
    CheckRows(bo, bossesJson.blimp, "blimp");
    CheckRows(bo, bossesJson.wrecker, "wrecker");
    CheckRows(bo, bossesJson.airship, "airship");
    CheckRows(bo, bossesJson.guntank, "guntank");
    CheckRows(bo, bossesJson.octopus, "octopus");
    CheckRows(bo, bossesJson.worm, "worm");
    CheckRows(bo, bossesJson.final, "final");
    CheckRows(bo, bossesJson.jumper, "jumper");

    Checker pl{faults, ConfigAssets::kPlayerStatsFile};
    const PlayerStatsDataJson& p = playerStatsData;
    const size_t up = PlayerStatsDataJson::kUpgradeLevels, sk = PlayerStatsDataJson::kSkillLevels;
    pl.Table(p.bulletDamage, up, "bulletDamage");
    pl.Table(p.bulletRays, up, "bulletRays");
    pl.Table(p.bulletRate, up, "bulletRate");
    pl.Table(p.tankSpeed, up, "tankSpeed");
    // Index 0 of a skill table is never read, so only levels 1..3 must be usable.
    auto skill = [&](const std::vector<float>& list, const char* field) {
        if (list.size() < sk)
            pl.Add(field, "has " + std::to_string(list.size()) + " entries, needs " + std::to_string(sk));
        // Unlike Table, this starts at 1: a 0 at index 0 passes, while a 0 at index 1 is a fault.
        // The length asked for still counts index 0.
        for (size_t i = 1; i < list.size(); ++i) pl.Positive(list[i], At(field, i));
    };
    skill(p.missileDamage, "missileDamage");
    skill(p.missileRate, "missileRate");
    skill(p.laserDamage, "laserDamage");
    skill(p.extraMissileDamage, "extraMissileDamage");
    skill(p.extraMissileRate, "extraMissileRate");
    skill(p.lightningJumpTimes, "lightningJumpTimes");
    skill(p.lightningDamage, "lightningDamage");
    skill(p.explodeDamage, "explodeDamage");
    pl.Positive(p.megaLaserDamage, "megaLaserDamage");
    if (p.megaLaserMaxPart < 1)
        pl.Add("megaLaserMaxPart", std::to_string(p.megaLaserMaxPart) + " must be at least 1");
    return faults;
}

// Covers enemies and bosses alike. The set makes a name used in many waves appear once in the log,
// and in sorted order.
bool ConfigData::CheckTemplates(const std::function<bool(std::string_view)>& exists) const {
    std::set<std::string> missing;
    auto need = [&](const std::string& name) {
        if (!exists(name)) missing.insert(name);
    };
    for (const EnemyDescriptionJson& d : enemyJson.enemyDescriptions) need(d.name);
    auto waves = [&](const LevelJson& level) {
        for (const WaveJson& w : level.waves)
            for (const AircraftJson& a : w.aircrafts) need(a.id);
    };
    for (const LevelJson& level : levelsJson.levels) {
        waves(level);
        need(level.boss);
    }
    waves(survivalJson);
    for (const std::string& name : missing)
        Log::Line("Invalid packed data: no template named \"" + name + "\"");
    return missing.empty();
}

// The counterpart for enemies alone: level.boss is not asked about, so `exists` may know only
// enemy templates. It also repeats the description lookup of CheckWaves, so it can be used without
// Validate.
bool ConfigData::CheckEnemyTemplates(const std::function<bool(std::string_view)>& exists) const {
    std::set<std::string> noTemplate, noDescription;
    auto waves = [&](const LevelJson& level) {
        for (const WaveJson& w : level.waves)
            for (const AircraftJson& a : w.aircrafts) {
                // The two tests are independent, so one id can be logged both for its template and
                // for its description.
                if (!exists(a.id)) noTemplate.insert(a.id);
                bool described = false;
                for (const EnemyDescriptionJson& d : enemyJson.enemyDescriptions) described |= d.name == a.id;
                if (!described) noDescription.insert(a.id);
            }
    };
    for (const LevelJson& level : levelsJson.levels) waves(level);
    waves(survivalJson);
    // Described enemies need a template even if no wave sends them.
    for (const EnemyDescriptionJson& d : enemyJson.enemyDescriptions)
        if (!exists(d.name)) noTemplate.insert(d.name);
    for (const std::string& name : noTemplate)
        Log::Line("Invalid packed data: no enemy template named \"" + name + "\"");
    for (const std::string& name : noDescription)
        Log::Line("Invalid packed data: " + std::string(ConfigAssets::kEnemyDataFile) +
                  ", enemyDescriptions: no entry for \"" + name + "\"");
    return noTemplate.empty() && noDescription.empty();
}
