#include "platform/XdgDirs.h"

#include "platform/Log.h"
#include "platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The older layout's files are small: stored records and an event file rotated at 1 MiB.
constexpr size_t kMaxCopiedBytes = 16u << 20;

// Copies one file of the older layout into the new `folder`, only when it is a plain file of its own
// (read as the stored files are, see Storage::OpenRegular), into a name nothing holds yet.
void CopyOlderFile(const fs::path& from, const fs::path& folder) {
    std::string text, error;
    switch (Storage::ReadFileUpTo(from.string(), text, kMaxCopiedBytes, error)) {
        case Storage::ReadResult::Missing:
            return;
        case Storage::ReadResult::Ok:
            break;
        default:
            Log::Line("Not copying " + from.string() + ": " + error);
            return;
    }
    const fs::path to = folder / from.filename();
    int fd = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && write(fd, text.data(), text.size()) == ssize_t(text.size());
    if (!ok)
        Log::Line("Can't copy " + from.string() + " into " + folder.string() + ": " + std::strerror(errno));
    if (fd >= 0) close(fd);
}
}  // namespace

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
    bool existed = fs::is_directory(folder, ec);
    if (!existed) {
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder, ec)) return {};
        ::chmod(folder.c_str(), 0700);
    }
    // Earlier builds kept their files in the engine's default layout.
    fs::path old = fs::path(home) / "Flakstorm" / "Flakstorm";
    if (!existed && fs::is_directory(old, ec)) {
        for (const auto& entry : fs::directory_iterator(old, ec)) CopyOlderFile(entry.path(), folder);
        Log::Line("Copied the saved game from " + old.string() + " to " + folder.string());
    }
    return folder.string();
}
