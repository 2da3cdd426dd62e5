#pragma once

#include <cstdint>
#include <functional>
#include <string>

// One implementation of the platform services (adverts, leaderboard, rating, sharing, level tracking)
// behind the OrvoSDK facade.
class IOrvoSDK {
public:
    using RewardCallback = std::function<void(bool rewarded)>;
    virtual ~IOrvoSDK() = default;
    virtual void Init() = 0;
    // `timeSurvived`: seconds the game lasted, for a board that shows it (survival); 0 otherwise.
    // `gameSpeed`: the slowest game speed (percent) the score was made at.
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, float timeSurvived,
                             int gameSpeed) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void OnGameStart() = 0;
    virtual void OnGameOver(const std::string& overValue) = 0;
    virtual void OnGameResume() = 0;
    virtual void OnGamePause() = 0;
    virtual void TrackLevelCompleted(int level) = 0;
    virtual void TrackLevelStart(int level) = 0;
    virtual void TrackLevelFailed(int level) = 0;
    virtual void ShowFullScreen() = 0;
    virtual void ShowBanner(bool visible) = 0;
    virtual void ShowVideoReward(RewardCallback callback) = 0;
    virtual bool IsVideoRewardReady() = 0;
    virtual void Share() = 0;
    virtual void Rate() = 0;
    virtual void Like() = 0;
};
