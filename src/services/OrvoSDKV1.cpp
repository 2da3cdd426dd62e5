/*
 * Carries out the service calls through the advert and analytics managers and a leaderboard kept
 * on this computer. Init creates the leaderboard; until then scores and requests to show it are
 * dropped. Adverts and the game start and over events need a manager instance, while level events
 * go through a static call.
 */
#include "services/OrvoSDKV1.h"

#include "platform/Time.h"
#include "services/AdsManager.h"
#include "services/AnalysticManager.h"
#include "services/ServiceSettings.h"

void OrvoSDKV1::Init() {
    Time::targetFrameRate = 60;
    leaderboard = std::make_unique<LocalLeaderboard>();
    leaderboard->Init(nullptr);
    Log::Line("OrvoSDKV1:Init");
}

void OrvoSDKV1::ReportScore(const std::string& leaderboardId, int64_t score, float timeSurvived,
                            int gameSpeed) {
    // A score that arrives before the board is ready is dropped, not queued.
    if (leaderboard && leaderboard->IsInited() && leaderboard->IsSignIn())
        leaderboard->ReportScore(leaderboardId, score, timeSurvived, gameSpeed, nullptr);
}

void OrvoSDKV1::ShowLeaderboard() {
    if (!leaderboard) return;
    // The callback may run after this component is gone, so it holds a Ref and tests it instead of
    // capturing `this`.
    Ref<OrvoSDKV1> self(this);
    auto retry = [self] {
        if (self) self->ShowLeaderboard();
    };
    // Takes one step per call: init, sign in, then show. The callback starts again from the top,
    // so a board must change its state before calling back, or the same step repeats.
    // LocalLeaderboard answers both questions from one flag and so skips the sign-in step.
    if (leaderboard->IsInited() && leaderboard->IsSignIn())
        leaderboard->ShowLeaderboard();
    else if (leaderboard->IsInited())
        leaderboard->SignIn(retry, false);
    else
        leaderboard->Init(retry);
}

void OrvoSDKV1::OnGameStart() {
    if (AnalysticManager::instance) AnalysticManager::instance->gameStart();
}

void OrvoSDKV1::OnGameOver(const std::string&) {
    if (AnalysticManager::instance) AnalysticManager::instance->gameOver();
}

void OrvoSDKV1::TrackLevelCompleted(int level) {
    // Level 12 is tracked as "level_completed_12".
    AnalysticManager::Track("level_completed_" + std::to_string(level));
}
void OrvoSDKV1::TrackLevelStart(int level) {
    AnalysticManager::Track("level_start_" + std::to_string(level));
}
void OrvoSDKV1::TrackLevelFailed(int level) {
    AnalysticManager::Track("level_failed_" + std::to_string(level));
}

void OrvoSDKV1::ShowFullScreen() {
    if (AdsManager::instance) AdsManager::instance->showInterstitial();
}

void OrvoSDKV1::ShowBanner(bool visible) {
    if (AdsManager::instance) AdsManager::instance->showBanner(visible);
}

void OrvoSDKV1::ShowVideoReward(RewardCallback callback) {
    // Without a manager the callback still gets its answer, false, so a waiting caller can go on.
    if (AdsManager::instance)
        AdsManager::instance->showVideoReward(std::move(callback));
    else if (callback)
        callback(false);
}

bool OrvoSDKV1::IsVideoRewardReady() {
    return AdsManager::instance && AdsManager::instance->isVideoRewardReady();
}

void OrvoSDKV1::Rate() {
    ServiceSettings::OpenWebPage(ServiceSettings::Get().storeUrl, "store page");
}
void OrvoSDKV1::Share() {
    ServiceSettings::OpenWebPage(ServiceSettings::Get().socialUrl, "social page");
}
void OrvoSDKV1::Like() {
    ServiceSettings::OpenWebPage(ServiceSettings::Get().socialUrl, "social page");
}
