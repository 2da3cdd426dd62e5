#pragma once

#include <string>
#include <vector>

#include "data/LevelsJson.h"

class GameController;
class PrefabList;

// Links the level data to the templates at start-up: fills the game controller's enemy and boss lists
// with every registered template the data names, and finds the names that have none. Each mission (or
// survival) that names a missing template refuses to start, with the reason logged: the game never
// waits for an enemy or a boss that cannot come. (A missing enemy template also stops the start-up as a
// fault of the packed data; boss kinds may be missing while they are being built.)
struct LevelTemplateCheck {
    struct Missing {
        std::string file;   // the data file
        std::string where;  // "mission 3" or "survival wave 12"
        std::string name;   // the template name
    };

    // The names among `level`'s waves (and its boss, unless `survival`) that neither list holds.
    static std::vector<Missing> Check(const LevelJson& level, const char* file, const std::string& where,
                                      const PrefabList* enemies, const PrefabList* bosses, bool survival);

    // Fills the lists, records in the game controller why a level or survival can't start, and logs
    // each missing name once per mission. The game still starts; the missions that can't be played are
    // refused when chosen.
    static void Prepare(GameController& gc);
};
