#pragma once

#include <string>

// The packed asset folder (assets/: config, sprites, lang, audio).
namespace Assets {
// Finds the folder: the one set, else next to the executable, else the source tree's. False when none.
bool Locate(const std::string& executablePath = "");
void SetRoot(std::string root);
const std::string& Root();
// Full path of a file under the asset folder.
std::string PathOf(const std::string& relative);
bool ReadText(const std::string& relative, std::string& out);
}  // namespace Assets

// The whole text of a packed file, as handed to the JSON readers.
struct TextAsset {
    std::string name;
    std::string text;
};
