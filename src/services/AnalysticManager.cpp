/*
 * Turns game moments into named events, notes them in memory and, with the player's consent,
 * appends them to a local log file. Start() runs the dependency check, which sets
 * analyticsInitialized; until then the send and track methods drop their events. Those that pass
 * go through Emit(), which handles consent, file size and writing. Counters in PlayerPrefs carry
 * app opens, game starts and game overs from one run to the next.
 */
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
#include <filesystem>
#include <sstream>

namespace {
std::string FilePath() {
    return (std::filesystem::path(Storage::DataFolder()) / AnalysticManager::kFileName).string();
}

// What the player's choice means, in the words of the options screen: nothing ever leaves the device.
void LogChoice(bool allowed, const char* offLine) {
    if (allowed)
        Log::Line("Play statistics on: events are kept in " + FilePath() + " on this device, never sent");
    else
        Log::Line(offLine);
}
}  // namespace

bool AnalysticManager::FileAllowed() {
    // A player who has not chosen yet has no stored value and reads as 0, so recording is off
    // until it is switched on.
    return PlayerPrefs::GetInt(kAllowFileKey, 0) == 1;
}

void AnalysticManager::SetFileAllowed(bool allowed) {
    // An unchanged choice is neither stored nor logged again.
    if (allowed == FileAllowed()) return;
    PlayerPrefs::SetInt(kAllowFileKey, allowed ? 1 : 0);
    LogChoice(allowed, "Play statistics off: events are no longer recorded");
}

void AnalysticManager::Awake() {
    if (instance && instance != this) {
        // The object stays until Start(), which destroys it before it can send the opening events
        // a second time.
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
    // A duplicate being destroyed leaves the pointer to the working sender alone.
    if (instance == this) instance = nullptr;
}

void AnalysticManager::OnDependencyStatus(const std::string& status) {
    if (status != "available") {
        Log::Line("Could not resolve all analytics dependencies: " + status);
        return;
    }
    LogChoice(FileAllowed(), "Play statistics off: events are not recorded");
    // Must come before the events below, which sendTrackEvent() would otherwise drop.
    analyticsInitialized = true;
    sendTrackEvent("MenuFirstTime");
    // On the first run the stored 0 becomes 1, giving "MenuFirstTime", "openApp_1" and then
    // "firstOpen" from gameOpen(). That last one uses a counter of its own, "openCount".
    int n = PlayerPrefs::GetInt("openApp", 0) + 1;
    PlayerPrefs::SetInt("openApp", n);
    gameCount_ = n;
    sendTrackEvent("openApp_" + std::to_string(n));
    gameOpen();
}

void AnalysticManager::Emit(const std::string& eventName) {
    // Added before the consent test, so sent() also lists events that are not written to the file.
    sent_.push_back(eventName);
    if (!FileAllowed()) {
        Log::Line("Event " + eventName + " not recorded (play statistics off)");
        return;
    }
    if (!Storage::writable()) {
        Log::Line("Event " + eventName + " not recorded: the data folder is not writable");
        return;
    }
    const std::string path = FilePath();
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
    // The size is tested before writing, so a file of exactly 1048576 bytes still takes one more
    // line and the next event rotates it. If fstat fails, the event is appended without rotation.
    if (fstat(fd, &st) == 0 && st.st_size > kMaxFileBytes) {
        // A full file is kept as .1 (replacing the older one) and a new one begun.
        close(fd);
        // The descriptor is closed by now, so a failed rename loses this event and the full file
        // stays as it is.
        if (std::rename(path.c_str(), (path + ".1").c_str()) != 0) {
            Log::Line("Can't rotate " + path + ": " + std::strerror(errno));
            return;
        }
        // The path is free after the rename, so O_CREAT starts a new file here.
        if (!open(fd)) return;
    }
    std::ostringstream line;
    // Seconds since start-up, a space, the name: 12.5 s gives "12.5 openApp_3".
    line << Time::realtimeSinceStartup() << ' ' << eventName << '\n';
    const std::string text = line.str();
    // The line is built first and written in one call; with O_APPEND it goes to the end of the
    // file as one piece.
    ssize_t written = write(fd, text.data(), text.size());
    close(fd);
    if (written != ssize_t(text.size())) {
        Log::Line("Can't write " + path + ": " + (written < 0 ? std::strerror(errno) : "short write"));
        return;
    }
    Log::Line("Event " + eventName + " kept in " + path);
}

void AnalysticManager::sendTrackEvent(const std::string& eventName) {
    if (!analyticsInitialized) return;
    Emit(eventName);
}

namespace {
// Mode "survival", what "fail" and level 7 give "track_survival_fail_7".
std::string LevelEvent(const std::string& mode, const char* what, int level) {
    return "track_" + mode + "_" + what + "_" + std::to_string(level);
}
}  // namespace

void AnalysticManager::trackLevelStart(int level, const std::string& mode) {
    // Emit() does not test this itself, so the methods that call it directly must.
    if (!analyticsInitialized) return;
    Emit(LevelEvent(mode, "start", level));
}

void AnalysticManager::trackLevelFail(int level, const std::string& mode) {
    if (!analyticsInitialized) return;
    Emit(LevelEvent(mode, "fail", level));
}

void AnalysticManager::trackLevelComplete(int level, const std::string& mode) {
    if (!analyticsInitialized) return;
    Emit(LevelEvent(mode, "complete", level));
}

void AnalysticManager::Counted(const char* key, const char* first, const char* second, const char* third) {
    // The stored value is the number of earlier calls: 1 sends `second` and stores 2, while 3 or
    // more sends nothing. Calls before the sender has started count too, though their event is
    // dropped.
    int c = PlayerPrefs::GetInt(key, 0);
    if (c == 0) sendTrackEvent(first);
    if (c == 1) sendTrackEvent(second);
    if (c == 2) sendTrackEvent(third);
    // The count advances on every call, sent or not, and saturates instead of wrapping.
    if (c < INT_MAX) PlayerPrefs::SetInt(key, c + 1);
}

void AnalysticManager::gameOpen() {
    Counted("openCount", "firstOpen", "secondOpen", "thirdOpen");
}
void AnalysticManager::gameStart() {
    Counted("gameStartCount", "firstGameStart", "secondGameStart", "thirdGameStart");
}
void AnalysticManager::gameOver() {
    Counted("gameOverCount", "firstGameOver", "secondGameOver", "thirdGameOver");
}
