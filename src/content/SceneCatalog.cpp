/*
 * Maps a scene name to the function that builds it. Names come from the fixed word "game", the
 * viewer table and the boss kinds; Names and Build walk the same sources, so what is listed can
 * also be built.
 */
#include "content/SceneCatalog.h"

#include <algorithm>

#include "content/BackgroundsViewer.h"
#include "content/BossArenaScene.h"
#include "content/EffectsScene.h"
#include "content/EnemiesScene.h"
#include "content/GalleryScene.h"
#include "content/SceneBuilder.h"
#include "content/SkillsShowcase.h"
#include "content/TankShowcase.h"
#include "data/BossesJson.h"

namespace {
// The arena of the template "Boss-Blimp" is "boss-Blimp".
std::string ArenaName(const BossesJson::KindInfo& kind) {
    // Steps over the five characters of "Boss-", so a template name must start with that prefix.
    return "boss-" + std::string(kind.templateName + 5);
}

struct Viewer {
    const char* name;
    void (*build)(Scene&);
};
// Rows are listed in this order, and one more row is enough to add a viewer.
const Viewer kViewers[] = {
    {"gallery", BuildGalleryScene},
    {"effects", BuildEffectsScene},
    {"backgrounds", BuildBackgroundsViewerScene},
    {"enemies", BuildEnemiesScene},
    {"wave", BuildWaveScene},
    {"tank", BuildTankShowcase},
    {"skills", BuildSkillsShowcase},
};
}  // namespace

namespace SceneCatalog {

const std::vector<std::string>& Names() {
    // Filled once, on the first call; later calls return the same vector.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"game"};
        for (const Viewer& v : kViewers) all.push_back(v.name);
        for (const BossesJson::KindInfo& kind : BossesJson::kKinds) all.push_back(ArenaName(kind));
        return all;
    }();
    return names;
}

bool Has(const std::string& name) {
    const std::vector<std::string>& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string NameList() {
    std::string line;
    for (const std::string& name : Names()) line += (line.empty() ? "" : ", ") + name;
    return line;
}

bool Build(Scene& scene, const std::string& name, bool debug) {
    if (name == "game") {
        // The debug flag matters for the game only; viewers and arenas take no such argument.
        BuildGameScene(scene, debug);
        return true;
    }
    for (const Viewer& v : kViewers) {
        if (name == v.name) {
            v.build(scene);
            return true;
        }
    }
    for (const BossesJson::KindInfo& kind : BossesJson::kKinds) {
        if (name == ArenaName(kind)) {
            // The arena gets the template's own name, "Boss-Blimp", not the scene name
            // "boss-Blimp".
            BuildBossArenaScene(scene, kind.templateName);
            return true;
        }
    }
    return false;
}

}  // namespace SceneCatalog
