#pragma once

#include <string>

// The XDG base directories of the user.
namespace XdgDirs {
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share; "" when neither is known.
std::string DataHome();
// DataHome()/`app`, created (mode 0700) when missing; "" when it can't be. Files of an older layout
// ($XDG_DATA_HOME/Flakstorm/Flakstorm) are copied in on first use, never moved, so nothing is lost.
std::string AppDataFolder(const std::string& app);
}  // namespace XdgDirs
