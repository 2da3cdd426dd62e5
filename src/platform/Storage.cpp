#include "platform/Storage.h"

#include "platform/XdgDirs.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace {
std::string g_folder;
bool g_folderChosen = false;
bool g_writable = true;
// Limits the message to one per chosen folder; SetDataFolder clears it again.
bool g_loggedUnwritable = false;
// One-shot: WriteAtomic clears it when it stops, so the write after that runs through.
bool g_crashBeforeRename = false;

// Stored files that could not be kept aside when they were read: before a save may replace one, the
// keeping is tried again (move: the file itself; otherwise `original` is copied).
struct Held {
    bool move;
    std::string original;
};
std::map<std::string, Held> g_held;
// Saves held back: each file's last content, in the order the files were first saved.
bool g_holdingSaves = false;
std::vector<std::pair<std::string, std::string>> g_waiting;

void LogUnwritableOnce(const std::string& why) {
    if (g_loggedUnwritable) return;
    g_loggedUnwritable = true;
    Log::Line("Data folder not writable, nothing will be saved: " + why);
}

std::string Errno() {
    return std::strerror(errno);
}

// The answer comes from is_directory because create_directories also returns false when the folder
// already existed.
bool MakeFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

// "a/b.json" gives "a", "/b.json" gives "/" and a bare "b.json" gives ".".
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes a rename in `folder` durable. In a browser the files live in memory until the page writes the
// data folder back to its persistent storage (IndexedDB), which it does after each save.
void SyncFolder(const std::string& folder) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    EM_ASM({
        if (Module['persist']) Module['persist']();
    });
#else
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#endif
}

// lstat looks at the link itself, so a link with a missing target still counts as occupying the
// name.
bool ExistsEntry(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Removes what an interrupted save of `path` left behind: NAME.tmp.XXXXXX (and NAME.tmp from older
// versions), when it is a file or a link. Anything else of that name is not ours and stays.
void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string base = NameOf(path) + ".tmp";
    std::error_code ec;
    for (auto it = fs::directory_iterator(FolderOf(path), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The 7 is the dot plus the six characters mkstemp fills in: for "a.json" the base
        // "a.json.tmp" has 10 characters and "a.json.tmp.Ab12Cd" has 17.
        bool ours = name == base ||
                    (name.size() == base.size() + 7 && name.compare(0, base.size() + 1, base + ".") == 0);
        if (!ours) continue;
        fs::file_status st = it->symlink_status(ec);
        // Neither symlink_status nor unlink follows a link, so a link is removed and its target
        // stays.
        if (fs::is_regular_file(st) || fs::is_symlink(st)) unlink(it->path().c_str());
    }
}

// Writes `data` to a new temporary beside `path` and renames it over `path`. The temporary is created
// exclusively under a fresh name, so a file or link planted at any name is never written through.
bool WriteAtomic(const std::string& path, std::string_view data, std::string& error) {
    // Placed in the target's own folder because rename can't cross file systems.
    std::string tmp = path + ".tmp.XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        error = Errno();
        return false;
    }
    // mkstemp creates the file readable by its owner alone; this gives it the usual mode, which
    // the rename carries over to the target.
    fchmod(fd, 0644);
    const char* p = data.data();
    size_t left = data.size();
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round writes the other 6
    // from p + 4.
    while (left > 0) {
        ssize_t w = write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            error = Errno();
            close(fd);
            unlink(tmp.c_str());
            return false;
        }
        p += w;
        left -= size_t(w);
    }
    // The data must be on disk before the rename, or a power cut could leave the new name on an
    // empty or partial file.
    if (fsync(fd) != 0) {
        error = Errno();
        close(fd);
        unlink(tmp.c_str());
        return false;
    }
    close(fd);
    // Leaves the temporary behind, unlike the error paths; the next WriteFile for this path
    // removes it.
    if (g_crashBeforeRename) {
        g_crashBeforeRename = false;
        error = "interrupted";
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = Errno();
        unlink(tmp.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

std::string CopyName(const std::string& path, int i) {
    return i == 0 ? path + ".corrupt" : path + ".corrupt." + std::to_string(i);
}

// Frees the newest copy's name: each kept copy moves one number up, the oldest beyond the last dropped.
bool ShiftCopies(const std::string& path, std::string& error) {
    // With five copies kept this is NAME.corrupt.4, the one that gives way.
    std::string last = CopyName(path, Storage::kCorruptCopies - 1);
    if (ExistsEntry(last) && unlink(last.c_str()) != 0) {
        error = last + ": " + Errno();
        return false;
    }
    // Goes from high to low so that each target name is already free: .3 becomes .4, then .2
    // becomes .3, and finally .corrupt becomes .corrupt.1. Upwards, each rename would overwrite
    // the next copy.
    for (int i = Storage::kCorruptCopies - 2; i >= 0; --i) {
        std::string from = CopyName(path, i);
        if (!ExistsEntry(from)) continue;
        if (std::rename(from.c_str(), CopyName(path, i + 1).c_str()) != 0) {
            error = from + ": " + Errno();
            return false;
        }
    }
    return true;
}

bool MoveAside(const std::string& path, std::string& error) {
    if (!ShiftCopies(path, error)) return false;
    // Renamed without being opened, so this also works for a file that is too big or can't be
    // read.
    if (std::rename(path.c_str(), CopyName(path, 0).c_str()) != 0) {
        error = Errno();
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool CopyAside(const std::string& path, std::string_view original, std::string& error, bool* alreadyKept) {
    std::string newest, ignored;
    if (Storage::ReadFileUpTo(CopyName(path, 0), newest, original.size(), ignored) ==
            Storage::ReadResult::Ok &&
        newest == original) {
        if (alreadyKept) *alreadyKept = true;
        return true;
    }
    return ShiftCopies(path, error) && WriteAtomic(CopyName(path, 0), original, error);
}

// Keeps a held file aside before it is saved over; answers false (and logs) when that still fails.
bool ReleaseHeld(const std::string& path) {
    auto it = g_held.find(path);
    if (it == g_held.end()) return true;
    std::string error;
    bool ok = it->second.move ? MoveAside(path, error) : CopyAside(path, it->second.original, error, nullptr);
    if (!ok) {
        Log::Line("Save refused: " + path + " could not be kept as " + path + ".corrupt first (" + error +
                  "), so it is left as it is");
        return false;
    }
    Log::Line("Kept " + path + " as " + path + ".corrupt before saving over it");
    g_held.erase(it);
    return true;
}
// Writes `data` unless the file holds it already (and is not waiting to be kept aside as bad).
void SaveNow(const std::string& path, std::string_view data) {
    if (!g_held.count(path)) {
        std::string old, ignored;
        if (Storage::ReadFileUpTo(path, old, data.size(), ignored) == Storage::ReadResult::Ok && old == data)
            return;
    }
    Storage::WriteFile(path, data);
}

// A read, or a check, of `path` sees what was saved: a save of it waiting is written first.
void WriteWaiting(const std::string& path) {
    for (auto it = g_waiting.begin(); it != g_waiting.end(); ++it) {
        if (it->first != path) continue;
        std::pair<std::string, std::string> save = std::move(*it);
        g_waiting.erase(it);
        SaveNow(save.first, save.second);
        return;
    }
}
}  // namespace

void Storage::Save(const std::string& path, std::string_view data) {
    if (!g_holdingSaves) {
        SaveNow(path, data);
        return;
    }
    for (auto& [waiting, content] : g_waiting)
        if (waiting == path) {
            content.assign(data);
            return;
        }
    g_waiting.emplace_back(path, std::string(data));
}

void Storage::HoldSaves() {
    g_holdingSaves = true;
}

void Storage::LetGoSaves() {
    g_holdingSaves = false;
    std::vector<std::pair<std::string, std::string>> waiting;
    waiting.swap(g_waiting);
    for (auto& [path, content] : waiting) SaveNow(path, content);
}

// Replaces the folder and drops all state tied to the previous one, including held entries.
// Trailing slashes go, but "/" alone stays because the loop stops at one character.
bool Storage::SetDataFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    g_folder = std::move(folder);
    g_folderChosen = true;
    g_loggedUnwritable = false;
    g_held.clear();
    g_writable = MakeFolder(g_folder) && access(g_folder.c_str(), W_OK) == 0;
    if (!g_writable) LogUnwritableOnce(g_folder);
    return g_writable;
}

// The first call chooses the folder: the XDG one, else SDL's, else "." with writing marked
// impossible. Later calls return the same string until SetDataFolder changes it.
const std::string& Storage::DataFolder() {
    if (!g_folderChosen) {
        g_folderChosen = true;
        if (std::string xdg = XdgDirs::AppDataFolder("flakstorm"); !xdg.empty()) {
            g_folder = xdg;
            g_writable = access(g_folder.c_str(), W_OK) == 0;
        } else if (char* p = SDL_GetPrefPath("Flakstorm", "Flakstorm")) {
            g_folder = p;
            // SDL hands over ownership of the path, which is freed once g_folder has its copy.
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
    // Forces the choice of folder, because g_writable holds just its initial true before that.
    DataFolder();
    return g_writable;
}

bool Storage::ReadFile(const std::string& path, std::string& out) {
    if (!g_waiting.empty()) WriteWaiting(path);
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

Storage::OpenResult Storage::OpenRegular(const std::string& path, int flags, int& fd, std::string& error) {
    if (!g_waiting.empty()) WriteWaiting(path);
    fd = open(path.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR:
                return OpenResult::Missing;
            case ELOOP:  // the name is a symbolic link
                error = "is a link";
                return OpenResult::Refused;
            case ENXIO:  // a pipe without a reader, opened to write
            case EISDIR:
                error = "is not a regular file";
                return OpenResult::Refused;
            default:
                error = Errno();
                return OpenResult::Failed;
        }
    }
    struct stat st;
    OpenResult result = OpenResult::Refused;
    if (fstat(fd, &st) != 0) {
        error = Errno();
        result = OpenResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        error = "is not a regular file";
    } else if (st.st_nlink != 1) {
        error = "has " + std::to_string(st.st_nlink) + " links";
    } else {
        return OpenResult::Ok;
    }
    close(fd);
    fd = -1;
    return result;
}

Storage::ReadResult Storage::ReadFileUpTo(const std::string& path, std::string& out, size_t limit,
                                          std::string& error) {
    out.clear();
    int fd = -1;
    switch (OpenRegular(path, O_RDONLY, fd, error)) {
        case OpenResult::Missing:
            return ReadResult::Missing;
        case OpenResult::Refused:
            return ReadResult::Refused;
        case OpenResult::Failed:
            return ReadResult::Failed;
        case OpenResult::Ok:
            break;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        error = Errno();
        close(fd);
        return ReadResult::Failed;
    }
    auto tooBig = [&](unsigned long long size) {
        close(fd);
        out.clear();
        error = std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " allowed";
        return ReadResult::TooBig;
    };
    if (static_cast<unsigned long long>(st.st_size) > limit)
        return tooBig(static_cast<unsigned long long>(st.st_size));
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    char extra;
    for (;;) {
        // Reads into the string, then one byte more to notice a file that grew since fstat.
        char* into = got < out.size() ? out.data() + got : &extra;
        size_t room = got < out.size() ? out.size() - got : 1;
        ssize_t r = read(fd, into, room);
        if (r < 0) {
            if (errno == EINTR) continue;
            error = Errno();
            close(fd);
            out.clear();
            return ReadResult::Failed;
        }
        if (r == 0) break;
        if (into == &extra) return tooBig(got + 1);
        got += size_t(r);
    }
    close(fd);
    out.resize(got);
    return ReadResult::Ok;
}

bool Storage::WriteFile(const std::string& path, std::string_view data) {
    DataFolder();
    // Must precede the write, whose rename would destroy the only copy of a held file.
    if (!ReleaseHeld(path)) return false;
    RemoveStaleTemporaries(path);
    // Read beforehand because WriteAtomic clears the flag; it keeps a simulated crash from being
    // logged as a failed save.
    bool interrupted = g_crashBeforeRename;
    std::string error;
    if (WriteAtomic(path, data, error)) return true;
    if (!interrupted) Log::Line("Save failed, old file kept: " + path + ": " + error);
    return false;
}

bool Storage::ExistsFile(const std::string& path) {
    if (!g_waiting.empty()) WriteWaiting(path);
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Storage::KeepCorrupt(const std::string& path, std::string& error) {
    if (!g_waiting.empty()) WriteWaiting(path);
    error.clear();
    if (MoveAside(path, error)) {
        g_held.erase(path);
        return true;
    }
    g_held[path] = {true, {}};
    return false;
}

bool Storage::KeepCopy(const std::string& path, std::string_view original, std::string& error,
                       bool* alreadyKept) {
    if (!g_waiting.empty()) WriteWaiting(path);
    error.clear();
    if (alreadyKept) *alreadyKept = false;
    if (CopyAside(path, original, error, alreadyKept)) {
        g_held.erase(path);
        return true;
    }
    g_held[path] = {false, std::string(original)};
    return false;
}

void Storage::SimulateCrashBeforeRenameOnce() {
    g_crashBeforeRename = true;
}
