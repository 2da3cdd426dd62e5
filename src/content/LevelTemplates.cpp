/*
 * Registers the wave template and two level templates that share one builder. The wave comes
 * first, because the level builder looks it up by name.
 */
#include "content/LevelTemplates.h"

#include "level/ItemDropperSpawnerController.h"
#include "level/LevelUtility.h"
#include "level/SurvivalLevelController.h"
#include "level/WaveController.h"
#include "platform/Template.h"

namespace {
template <class Level>
void BuildLevel(GameObject& root) {
    // Level and utility point at each other, so both must be added before either link is set.
    auto* level = root.AddComponent<Level>();
    auto* utility = root.AddComponent<LevelUtility>();
    utility->levelController = level;
    level->levelUtility = utility;
    level->wavePrefab = Templates::Find(LevelTemplates::kWave);
}
}  // namespace

void LevelTemplates::RegisterAll() {
    Templates::Register(kWave, [](GameObject& root) {
        auto* wave = root.AddComponent<WaveController>();
        wave->itemDropperSpawner = root.AddComponent<ItemDropperSpawnerController>();
    });
    Templates::Register(kLevel, BuildLevel<LevelController>);
    Templates::Register(kSurvivalLevel, BuildLevel<SurvivalLevelController>);
}
