/*
 * Completes the template lists, then tests every mission and the survival level against them.
 * Prepare adds registered templates to the lists, Check collects the names a level can't resolve,
 * and Reason turns them into the text stored as a start blocker. An empty blocker means that
 * nothing is missing.
 */
#include "level/LevelTemplateCheck.h"

#include <set>

#include "core/GameController.h"
#include "data/BossesJson.h"
#include "data/ConfigData.h"
#include "level/PrefabList.h"
#include "platform/Log.h"
#include "platform/Template.h"

namespace {
// A name already listed is left alone, so existing entries keep their place and a second run adds
// no duplicates.
void AddIfRegistered(PrefabList& list, const std::string& name) {
    if (list.FindPrefab(name) || !Templates::Exists(name)) return;
    list.list.push_back(Templates::Find(name));
}

// Joins the entries with "; " and gives an empty string for an empty list, which Prepare relies on
// for survival.
std::string Reason(const std::vector<LevelTemplateCheck::Missing>& missing) {
    std::string text;
    for (const auto& m : missing) {
        if (!text.empty()) text += "; ";
        text += m.file + ", " + m.where + ": no template named \"" + m.name + "\"";
    }
    return text;
}
}  // namespace

std::vector<LevelTemplateCheck::Missing> LevelTemplateCheck::Check(const LevelJson& level, const char* file,
                                                                   const std::string& where,
                                                                   const PrefabList* enemies,
                                                                   const PrefabList* bosses, bool survival) {
    std::vector<Missing> missing;
    std::set<std::string> seen;
    auto need = [&](const std::string& name, const PrefabList* list) {
        // insert reports false for a name already seen, so one used in five waves is looked up and
        // reported once per call.
        if (!seen.insert(name).second) return;
        // Without a list, every name counts as missing.
        if (!list || !list->FindPrefab(name)) missing.push_back({file, where, name});
    };
    for (const WaveJson& wave : level.waves)
        for (const AircraftJson& group : wave.aircrafts) need(group.id, enemies);
    if (!survival) need(level.boss, bosses);
    return missing;
}

// The lists must be filled before the checks below, or registered templates not yet listed would
// be reported as missing.
void LevelTemplateCheck::Prepare(GameController& gc) {
    if (gc.enemyPrefabs) {
        for (const EnemyDescriptionJson& d : gc.enemyJson.enemyDescriptions)
            AddIfRegistered(*gc.enemyPrefabs, d.name);
    }
    if (gc.bossPrefabs) {
        for (const BossesJson::KindInfo& kind : BossesJson::kKinds)
            AddIfRegistered(*gc.bossPrefabs, kind.templateName);
    }
    // One empty string per mission, which also wipes the results of an earlier run; index 0
    // belongs to "mission 1".
    gc.levelStartBlockers.assign(gc.levelsJson.size(), std::string());
    for (size_t i = 0; i < gc.levelsJson.size(); ++i) {
        auto missing = Check(gc.levelsJson[i], ConfigAssets::kLevelsFile, "mission " + std::to_string(i + 1),
                             gc.enemyPrefabs, gc.bossPrefabs, false);
        if (missing.empty()) continue;
        gc.levelStartBlockers[i] = Reason(missing);
        Log::Line("Mission " + std::to_string(i + 1) + " can't be played: " + gc.levelStartBlockers[i]);
    }
    auto missing = Check(gc.survivalJson, ConfigAssets::kSurvivalFile, "survival", gc.enemyPrefabs,
                         gc.bossPrefabs, true);
    gc.survivalStartBlocker = Reason(missing);
    if (!missing.empty()) Log::Line("Survival can't be played: " + gc.survivalStartBlocker);
}
