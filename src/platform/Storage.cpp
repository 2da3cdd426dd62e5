#include "platform/Storage.h"

#include "platform/XdgDirs.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"

namespace {
std::string g_folder;
bool g_folderChosen = false;
bool g_writable = true;
bool g_loggedUnwritable = false;
bool g_crashBeforeRename = false;

void LogUnwritableOnce(const std::string& why) {
    if (g_loggedUnwritable) return;
    g_loggedUnwritable = true;
    Log::Line("Data folder not writable, nothing will be saved: " + why);
}

bool MakeFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}
}  // namespace

bool Storage::SetDataFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    g_folder = std::move(folder);
    g_folderChosen = true;
    g_loggedUnwritable = false;
    g_writable = MakeFolder(g_folder) && access(g_folder.c_str(), W_OK) == 0;
    if (!g_writable) LogUnwritableOnce(g_folder);
    return g_writable;
}

const std::string& Storage::DataFolder() {
    if (!g_folderChosen) {
        g_folderChosen = true;
        if (std::string xdg = XdgDirs::AppDataFolder("flakstorm"); !xdg.empty()) {
            g_folder = xdg;
            g_writable = access(g_folder.c_str(), W_OK) == 0;
        } else if (char* p = SDL_GetPrefPath("Flakstorm", "Flakstorm")) {
            g_folder = p;
            SDL_free(p);
            while (g_folder.size() > 1 && g_folder.back() == '/') g_folder.pop_back();
            g_writable = access(g_folder.c_str(), W_OK) == 0;
        } else {
            g_folder = ".";
            g_writable = false;
        }
        if (!g_writable) LogUnwritableOnce(g_folder);
    }
    return g_folder;
}

bool Storage::writable() {
    DataFolder();
    return g_writable;
}

bool Storage::ReadFile(const std::string& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool Storage::WriteFile(const std::string& path, std::string_view data) {
    DataFolder();
    std::string tmp = path + ".tmp";
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        g_writable = false;
        LogUnwritableOnce(path + ": " + std::strerror(errno));
        return false;
    }
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t w = write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            Log::Line("Save failed, old file kept: " + path + ": " + std::strerror(errno));
            close(fd);
            unlink(tmp.c_str());
            return false;
        }
        p += w;
        left -= size_t(w);
    }
    bool synced = fsync(fd) == 0;
    close(fd);
    if (!synced) {
        Log::Line("Save failed, old file kept: " + path + ": " + std::strerror(errno));
        unlink(tmp.c_str());
        return false;
    }
    if (g_crashBeforeRename) {
        g_crashBeforeRename = false;
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Line("Save failed, old file kept: " + path + ": " + std::strerror(errno));
        unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool Storage::ExistsFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void Storage::KeepCorrupt(const std::string& path) {
    std::string bad = path + ".corrupt";
    if (std::rename(path.c_str(), bad.c_str()) != 0)
        Log::Line("Could not keep " + path + " as " + bad + ": " + std::strerror(errno));
}

void Storage::SimulateCrashBeforeRenameOnce() { g_crashBeforeRename = true; }
