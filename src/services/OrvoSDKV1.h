#pragma once

#include <memory>

#include "core/MyBehaviour.h"
#include "services/IOrvoSDK.h"
#include "services/OrvoLeaderboard.h"

// The services shipped with the game: adverts through AdsManager, the local leaderboard, analytics
// through AnalysticManager, and the store and social pages opened in the system's browser when their
// configured address is a web address.
class OrvoSDKV1 : public MyBehaviour, public IOrvoSDK {
public:
    std::unique_ptr<OrvoLeaderboard> leaderboard;

    void Init() override;
    void ReportScore(const std::string& leaderboardId, int64_t score, float timeSurvived,
                     int gameSpeed) override;
    void ShowLeaderboard() override;
    void OnGameStart() override;
    void OnGameOver(const std::string& overValue) override;
    void OnGameResume() override {}
    void OnGamePause() override {}
    void TrackLevelCompleted(int level) override;
    void TrackLevelStart(int level) override;
    void TrackLevelFailed(int level) override;
    void ShowFullScreen() override;
    void ShowBanner(bool visible) override;
    void ShowVideoReward(RewardCallback callback) override;
    bool IsVideoRewardReady() override;
    void Share() override;
    void Rate() override;
    void Like() override;
};
