#pragma once

#include <string_view>
#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Template.h"

// An ordered list of templates found by name: the game's enemy list and its boss list.
class PrefabList : public MyBehaviour {
public:
    std::vector<Prefab> list;

    // The first template named exactly `name`; none (after "Can't find prefab: NAME") when there is none.
    Prefab GetPrefab(std::string_view name) const;
    // Like GetPrefab, without the log line.
    Prefab FindPrefab(std::string_view name) const;
    // A uniformly random template of the list; none (logged) for an empty list.
    Prefab GetRandomPrefab() const;
};
