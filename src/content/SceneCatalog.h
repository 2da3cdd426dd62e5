#pragma once

#include <string>
#include <vector>

class Scene;

// The scenes `--scene NAME` opens: the game, the viewers, and the boss arena of every boss kind
// ("boss-Blimp" for the template "Boss-Blimp").
namespace SceneCatalog {
// Every name, the game first, then the viewers, then the boss arenas.
const std::vector<std::string>& Names();
bool Has(const std::string& name);
// The names as one line for messages: "game, gallery, ..., boss-Final".
std::string NameList();
// Builds the named scene; false (and nothing built) for a name that is not in Names().
bool Build(Scene& scene, const std::string& name, bool debug);
}  // namespace SceneCatalog
