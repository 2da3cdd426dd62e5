#pragma once

#include <string>
#include <vector>

#include "core/MyBehaviour.h"

// Named analytics events (no parameters: everything is in the name). The desktop build sends nothing
// anywhere: only when the player allows it in the options ("play statistics") is an event appended to
// "analytics.log" in the data folder. The log says which it was for every event, and says the choice at
// start-up and whenever it changes. App opens, game starts and game overs are counted across runs in
// the stored settings.
class AnalysticManager : public MyBehaviour {
public:
    static inline AnalysticManager* instance = nullptr;
    bool analyticsInitialized = false;

    // Stored-settings key of the player's consent to keeping events in a local file (0: no, 1: yes).
    static constexpr const char* kAllowFileKey = "analyticsFile";
    static constexpr const char* kFileName = "analytics.log";
    static constexpr long kMaxFileBytes = 1 << 20;  // beyond this the file is rotated to .1

    static bool FileAllowed();
    // Stores the choice and, when it changes, logs what it means.
    static void SetFileAllowed(bool allowed);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The answer of the dependency check: "available" starts the sender, anything else leaves it off.
    void OnDependencyStatus(const std::string& status);

    void sendTrackEvent(const std::string& eventName);
    void trackLevelStart(int level, const std::string& mode);
    void trackLevelFail(int level, const std::string& mode);
    void trackLevelComplete(int level, const std::string& mode);
    void gameOpen();
    void gameStart();
    void gameOver();

    int gameCount() const { return gameCount_; }
    // Every event sent this run, in order (the debug overlay and tests read it).
    const std::vector<std::string>& sent() const { return sent_; }

    // Static entry points for callers that may run without a sender in the scene.
    static void Track(const std::string& eventName) {
        if (instance) instance->sendTrackEvent(eventName);
    }
    static void LevelStart(int level, const std::string& mode) {
        if (instance) instance->trackLevelStart(level, mode);
    }
    static void LevelFailed(int level, const std::string& mode) {
        if (instance) instance->trackLevelFail(level, mode);
    }
    static void LevelCompleted(int level, const std::string& mode) {
        if (instance) instance->trackLevelComplete(level, mode);
    }

private:
    void Emit(const std::string& eventName);
    void Counted(const char* key, const char* first, const char* second, const char* third);
    int gameCount_ = 0;
    bool duplicate_ = false;
    std::vector<std::string> sent_;
};
