#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/GameSpeed.h"

// A leaderboard service as the SDK implementation sees it. The base does nothing (it logs its Init).
class OrvoLeaderboard {
public:
    using Callback = std::function<void()>;
    virtual ~OrvoLeaderboard() = default;
    virtual bool IsInited() { return false; }
    virtual void Init(Callback callback);
    // `timeSurvived`: seconds the game lasted, for a board that shows it; 0 otherwise. `gameSpeed`:
    // the slowest game speed (percent) the score was made at.
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, float timeSurvived,
                             int gameSpeed, Callback callback) {
        (void)leaderboardId, (void)score, (void)timeSurvived, (void)gameSpeed, (void)callback;
    }
    virtual void ShowLeaderboard() {}
    virtual bool IsSignIn() { return false; }
    virtual void SignIn(Callback callback, bool silence) { (void)callback, (void)silence; }
};

// The desktop's leaderboard: the best scores of this computer's player, per board, kept in
// "leaderboard.json" in the data folder. The local player is always signed in once initialised.
class LocalLeaderboard : public OrvoLeaderboard {
public:
    static constexpr const char* kFileName = "leaderboard.json";
    static constexpr int kMaxEntries = 10;

    struct Entry {
        int64_t score = 0;
        std::string date;        // "YYYY-MM-DD", local time of the report
        float timeSurvived = 0;  // seconds the survival game lasted; 0 when not known (campaign boards)
        int gameSpeed = GameSpeed::kFull;  // the slowest game speed (percent) the score was made at
        template <class V>
        void Fields(V& v) {
            v("score", score);
            v("date", date);
            v("timeSurvived", timeSurvived);
            v("gameSpeed", gameSpeed);
        }
    };
    struct Board {
        std::string id;
        std::vector<Entry> entries;  // best first
        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("entries", entries);
        }
    };
    struct File {
        std::vector<Board> boards;
        template <class V>
        void Fields(V& v) {
            v("boards", boards);
        }
    };

    bool IsInited() override { return inited_; }
    void Init(Callback callback) override;
    bool IsSignIn() override { return inited_; }
    void SignIn(Callback callback, bool silence) override;
    // Keeps `score` (with the time survived, when given, and the game speed, brought to the nearest one
    // offered) when it is among the board's best, and saves. Scores of 0 or less are refused.
    void ReportScore(const std::string& leaderboardId, int64_t score, float timeSurvived, int gameSpeed,
                     Callback callback) override;
    // Asks the menu's leaderboard screen to open with these boards (set by the screen; logs when there
    // is none).
    void ShowLeaderboard() override;

    // The board's entries, best first (empty when unknown).
    const std::vector<Entry>& Entries(const std::string& leaderboardId) const;
    // Reads the file again (tests, a changed data folder).
    void Load();

    static inline std::function<void(const LocalLeaderboard&)> onShow;
    std::string lastLeaderboardId;

private:
    bool inited_ = false;
    File file_;
};
