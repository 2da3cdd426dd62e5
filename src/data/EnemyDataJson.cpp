/*
 * Scans the cards in stored order by exact name, so an earlier duplicate hides later ones.
 */
#include "data/EnemyDataJson.h"

#include "platform/Log.h"

const EnemyDescriptionJson* EnemyDataJson::GetDescription(std::string_view name) const {
    for (const EnemyDescriptionJson& d : enemyDescriptions)
        if (d.name == name) return &d;
    Log::Line("Can't find " + std::string(name));
    return nullptr;
}
