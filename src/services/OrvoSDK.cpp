/*
 * Passes the game's service calls on to the implementation found in a prefab. Awake claims the
 * shared instance; Start clones the prefab, searches the clone for the implementation and runs
 * Init, so a call made before Start is only logged. The implementation pointer is not owned here:
 * it points into the clone, which is parented to this object.
 */
#include "services/OrvoSDK.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "services/ServiceSettings.h"

std::string OrvoSDK::GamePlatform::GetLeaderboardId(const std::string& name) {
    if (name == "HighScore") return ServiceSettings::Get().highScoreLeaderboardId;
    if (name == "SurvivalHighScore") return ServiceSettings::Get().survivalLeaderboardId;
    // An unknown name gives an empty identifier, which ReportScore still forwards.
    return {};
}

void OrvoSDK::Awake() {
    if (instance && instance != this) {
        // Only marks the extra copy; Start destroys it before cloning a prefab, so it never gets
        // an implementation.
        duplicate_ = true;
        return;
    }
    instance = this;
}

void OrvoSDK::Start() {
    if (duplicate_) {
        gameObject->scene()->Destroy(gameObject);
        return;
    }
    if (orvoPrefab) {
        GameObject* clone = Instantiate(orvoPrefab, transform);
        // The search is over plain components, so the cast across to the interface picks out the
        // one that implements it; the first match wins.
        for (auto* c : clone->GetComponentsInChildren<Component>())
            if (auto* impl = dynamic_cast<IOrvoSDK*>(c)) {
                orvoObj_ = impl;
                break;
            }
    }
    // Comes after the search, as Init reaches only an implementation already found.
    Init();
}

void OrvoSDK::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving instance.
    if (instance == this) instance = nullptr;
}

void OrvoSDK::Init() {
    Log::Line("OrvoSDK: Init");
    if (orvoObj_) orvoObj_->Init();
}

// `leaderboardId` is a name such as "HighScore" here; the implementation receives the configured
// identifier it maps to.
void OrvoSDK::ReportScore(const std::string& leaderboardId, int64_t score, float timeSurvived,
                          int gameSpeed) {
    Log::Line("OrvoSDK: ReportScore");
    if (orvoObj_)
        orvoObj_->ReportScore(GamePlatform::GetLeaderboardId(leaderboardId), score, timeSurvived, gameSpeed);
}

void OrvoSDK::ShowLeaderboard() {
    Log::Line("OrvoSDK: ShowLeaderboard");
    if (orvoObj_) orvoObj_->ShowLeaderboard();
}

void OrvoSDK::OnGameStart() {
    Log::Line("OrvoSDK: OnGameStart");
    if (orvoObj_) orvoObj_->OnGameStart();
}

void OrvoSDK::OnGameOver(const std::string& overValue) {
    Log::Line("OrvoSDK: OnGameOver");
    if (orvoObj_) orvoObj_->OnGameOver(overValue);
}

void OrvoSDK::OnGameResume() {
    Log::Line("OrvoSDK: OnGameResume");
    if (orvoObj_) orvoObj_->OnGameResume();
}

void OrvoSDK::OnGamePause() {
    Log::Line("OrvoSDK: OnGamePause");
    if (orvoObj_) orvoObj_->OnGamePause();
}

void OrvoSDK::TrackLevelCompleted(int level) {
    Log::Line("OrvoSDK: TrackLevelCompleted");
    if (orvoObj_) orvoObj_->TrackLevelCompleted(level);
}

void OrvoSDK::TrackLevelStart(int level) {
    Log::Line("OrvoSDK: TrackLevelStart");
    if (orvoObj_) orvoObj_->TrackLevelStart(level);
}

void OrvoSDK::TrackLevelFailed(int level) {
    Log::Line("OrvoSDK: TrackLevelFailed");
    if (orvoObj_) orvoObj_->TrackLevelFailed(level);
}

void OrvoSDK::ShowFullScreen() {
    Log::Line("OrvoSDK: ShowFullScreen");
    if (orvoObj_) orvoObj_->ShowFullScreen();
}

void OrvoSDK::ShowBanner(bool visible) {
    Log::Line(std::string("OrvoSDK: ShowBanner = ") + (visible ? "True" : "False"));
    if (orvoObj_) orvoObj_->ShowBanner(visible);
}

void OrvoSDK::ShowVideoReward(IOrvoSDK::RewardCallback callback) {
    Log::Line("OrvoSDK: ShowVideoReward");
    if (orvoObj_)
        orvoObj_->ShowVideoReward(std::move(callback));
    else if (callback)
        callback(false);  // nothing can show it: the caller must not wait for ever
}

bool OrvoSDK::IsVideoRewardReady() {
    Log::Line("OrvoSDK: IsVideoRewardReady");
    // Without an implementation the answer is false, in line with ShowVideoReward, which then
    // reports false to its callback.
    return orvoObj_ && orvoObj_->IsVideoRewardReady();
}

void OrvoSDK::Rate() {
    Log::Line("OrvoSDK: Rate");
    if (orvoObj_)
        orvoObj_->Rate();
    else
        Log::Line("OrvoSDK: Rate Error");
}

void OrvoSDK::Share() {
    Log::Line("OrvoSDK: Share");
    if (orvoObj_) orvoObj_->Share();
}

void OrvoSDK::Like() {
    Log::Line("OrvoSDK: Like");
    if (orvoObj_) orvoObj_->Like();
}
