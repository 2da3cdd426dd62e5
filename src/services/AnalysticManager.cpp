#include "services/AnalysticManager.h"

#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>

bool AnalysticManager::FileAllowed() { return PlayerPrefs::GetInt(kAllowFileKey, 0) == 1; }
void AnalysticManager::SetFileAllowed(bool allowed) { PlayerPrefs::SetInt(kAllowFileKey, allowed ? 1 : 0); }

void AnalysticManager::Awake() {
    if (instance && instance != this) {
        duplicate_ = true;
        return;
    }
    instance = this;
}

void AnalysticManager::Start() {
    if (duplicate_) {
        gameObject->scene()->Destroy(gameObject);
        return;
    }
    // The local sender has no dependencies to fetch: the check answers at once, on the main thread.
    OnDependencyStatus("available");
}

void AnalysticManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AnalysticManager::OnDependencyStatus(const std::string& status) {
    if (status != "available") {
        Log::Line("Could not resolve all analytics dependencies: " + status);
        return;
    }
    Log::Line("Enabling data collection.");
    Log::Line("Set user properties.");
    analyticsInitialized = true;
    sendTrackEvent("MenuFirstTime");
    int n = PlayerPrefs::GetInt("openApp", 0) + 1;
    PlayerPrefs::SetInt("openApp", n);
    gameCount_ = n;
    sendTrackEvent("openApp_" + std::to_string(n));
    gameOpen();
}

void AnalysticManager::Emit(const std::string& eventName) {
    sent_.push_back(eventName);
    if (!FileAllowed() || !Storage::writable()) return;
    const std::string path = Storage::DataFolder() + "/" + kFileName;
    // Appended only when it is a plain file of its own (see Storage::OpenRegular): a pipe can't stall
    // the game and a link can't carry the events into another file.
    auto open = [&](int& fd) {
        std::string error;
        Storage::OpenResult r = Storage::OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, fd, error);
        if (r != Storage::OpenResult::Ok) Log::Line("Not writing analytics: " + path + " " + error);
        return r == Storage::OpenResult::Ok;
    };
    int fd = -1;
    if (!open(fd)) return;
    struct stat st;
    if (fstat(fd, &st) == 0 && st.st_size > kMaxFileBytes) {
        // A full file is kept as .1 (replacing the older one) and a new one begun.
        close(fd);
        if (std::rename(path.c_str(), (path + ".1").c_str()) != 0) {
            Log::Line("Can't rotate " + path + ": " + std::strerror(errno));
            return;
        }
        if (!open(fd)) return;
    }
    std::ostringstream line;
    line << Time::realtimeSinceStartup() << ' ' << eventName << '\n';
    const std::string text = line.str();
    ssize_t written = write(fd, text.data(), text.size());
    if (written != ssize_t(text.size())) Log::Line("Can't write " + path + ": " + (written < 0 ? std::strerror(errno) : "short write"));
    close(fd);
}

void AnalysticManager::sendTrackEvent(const std::string& eventName) {
    if (!analyticsInitialized) return;
    Log::Line("Send event " + eventName);
    Emit(eventName);
}

namespace {
std::string LevelEvent(const std::string& mode, const char* what, int level) {
    return "track_" + mode + "_" + what + "_" + std::to_string(level);
}
}  // namespace

void AnalysticManager::trackLevelStart(int level, const std::string& mode) {
    if (!analyticsInitialized) return;
    std::string e = LevelEvent(mode, "start", level);
    Log::Line(e);
    Emit(e);
}

void AnalysticManager::trackLevelFail(int level, const std::string& mode) {
    if (!analyticsInitialized) return;
    std::string e = LevelEvent(mode, "fail", level);
    Log::Line(e);
    Emit(e);
}

void AnalysticManager::trackLevelComplete(int level, const std::string& mode) {
    if (!analyticsInitialized) return;
    std::string e = LevelEvent(mode, "complete", level);
    Log::Line(e);
    Emit(e);
}

void AnalysticManager::Counted(const char* key, const char* first, const char* second, const char* third) {
    int c = PlayerPrefs::GetInt(key, 0);
    if (c == 0) sendTrackEvent(first);
    if (c == 1) sendTrackEvent(second);
    if (c == 2) sendTrackEvent(third);
    // The count advances on every call, sent or not, and saturates instead of wrapping.
    if (c < INT_MAX) PlayerPrefs::SetInt(key, c + 1);
}

void AnalysticManager::gameOpen() { Counted("openCount", "firstOpen", "secondOpen", "thirdOpen"); }
void AnalysticManager::gameStart() { Counted("gameStartCount", "firstGameStart", "secondGameStart", "thirdGameStart"); }
void AnalysticManager::gameOver() { Counted("gameOverCount", "firstGameOver", "secondGameOver", "thirdGameOver"); }
