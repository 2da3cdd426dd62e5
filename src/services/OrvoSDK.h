#pragma once

#include <string>

#include "core/MyBehaviour.h"
#include "data/GameSpeed.h"
#include "platform/Template.h"
#include "services/IOrvoSDK.h"

// Facade over the platform services. Every call writes its log line, then forwards to the
// implementation cloned from `orvoPrefab` at start; without one each call is a harmless no-op.
class OrvoSDK : public MyBehaviour {
public:
    static inline OrvoSDK* instance = nullptr;
    Prefab orvoPrefab;

    // Maps a leaderboard name to its identifier: the configured campaign board for "HighScore", the
    // survival board for "SurvivalHighScore", "" for any other name.
    struct GamePlatform {
        static std::string GetLeaderboardId(const std::string& name);
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    // `timeSurvived`: seconds the game lasted, for the survival board; 0 for a board without times.
    // `gameSpeed`: the slowest game speed (percent) the score was made at.
    void ReportScore(const std::string& leaderboardId, int64_t score, float timeSurvived = 0,
                     int gameSpeed = GameSpeed::kFull);
    void ShowLeaderboard();
    void OnGameStart();
    void OnGameOver(const std::string& overValue);
    void OnGameResume();
    void OnGamePause();
    void TrackLevelCompleted(int level);
    void TrackLevelStart(int level);
    void TrackLevelFailed(int level);
    void ShowFullScreen();
    void ShowBanner(bool visible);
    void ShowVideoReward(IOrvoSDK::RewardCallback callback);
    bool IsVideoRewardReady();
    void Rate();
    void Share();
    void Like();

    IOrvoSDK* implementation() const { return orvoObj_; }

private:
    IOrvoSDK* orvoObj_ = nullptr;
    bool duplicate_ = false;
};
