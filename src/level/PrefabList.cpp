/*
 * Searches from the front and skips empty entries, so of two templates with one name the earlier
 * wins. The random pick relies on Range leaving out its upper bound to stay inside the list.
 */
#include "level/PrefabList.h"

#include <string>

#include "platform/Log.h"
#include "platform/Random.h"

Prefab PrefabList::FindPrefab(std::string_view name) const {
    for (const Prefab& p : list)
        if (p && p.name() == name) return p;
    return {};
}

Prefab PrefabList::GetPrefab(std::string_view name) const {
    Prefab p = FindPrefab(name);
    if (!p) Log::Line("Can't find prefab: " + std::string(name));
    return p;
}

Prefab PrefabList::GetRandomPrefab() const {
    if (list.empty()) {
        Log::Line("Can't find prefab: the list is empty");
        return {};
    }
    return list[size_t(Random::Range(0, int(list.size())))];
}
