/*
 * Finds the user's data directory from the environment and prepares the application's folder in
 * it, filling a newly created folder with the files of the older layout; an empty string passes
 * failure up to the caller.
 */
#include "platform/XdgDirs.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"

namespace fs = std::filesystem;

std::string XdgDirs::DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to HOME.
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    return {};
}

std::string XdgDirs::AppDataFolder(const std::string& app) {
    std::string home = DataHome();
    if (home.empty()) return {};
    fs::path folder = fs::path(home) / app;
    std::error_code ec;
    // Must be taken before the folder is created: the copy below runs only for a folder this call
    // made, so later calls never bring old files back.
    bool existed = fs::is_directory(folder, ec);
    if (!existed) {
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder, ec)) return {};
        ::chmod(folder.c_str(), 0700);
    }
    // Earlier builds kept their files in the engine's default layout.
    fs::path old = fs::path(home) / "Flakstorm" / "Flakstorm";
    if (!existed && fs::is_directory(old, ec)) {
        for (const auto& entry : fs::directory_iterator(old, ec)) {
            // is_regular_file follows links, so a link to a file would pass without the second
            // test. Subfolders are skipped too.
            if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::skip_existing, ec);
            if (ec) Log::Line("Can't copy " + entry.path().string() + " into " + folder.string() + ": " + ec.message());
        }
        Log::Line("Copied the saved game from " + old.string() + " to " + folder.string());
    }
    return folder.string();
}
