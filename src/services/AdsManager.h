#pragma once

#include <memory>
#include <string>

#include "core/MyBehaviour.h"
#include "services/AdsBackend.h"
#include "services/IOrvoSDK.h"

// Full-screen, banner and rewarded-video adverts. A full-screen advert (or a rewarded video) is shown at
// most once every 130 s of real time, counted from start-up. On the desktop there is no advert network:
// nothing is requested, nothing is shown, a rewarded video is answered "no reward" at once, and the log
// says so.
class AdsManager : public MyBehaviour {
public:
    static constexpr float kInterstitialWait = 130;

    static inline AdsManager* instance = nullptr;
    static inline float lastShowInterstitial = 0;
    static inline bool isInited = false;
    static inline bool isFullScreenReady = false;
    static inline bool videoRewardReady = false;
    static inline IOrvoSDK::RewardCallback lastVideoRewardCallback;

    bool useVideoReward = false;

    // The backend to use (before Start); the desktop's NoAdsBackend when none is set.
    void SetBackend(std::unique_ptr<AdsBackend> backend) { backend_ = std::move(backend); }
    // The clock the wait is measured on: real time since start-up unless a test sets one.
    static void SetClock(float (*clock)());
    // Clears the static state (tests, a restart).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void showInterstitial();
    void showBanner(bool visible);
    void showVideoReward(IOrvoSDK::RewardCallback callback);
    bool isVideoRewardReady() const { return videoRewardReady; }

private:
    bool HasNetwork() const;
    void RequestFullScreen();
    void RequestVideo();
    AdsBackend::Events MakeEvents();
    static float Now();

    std::unique_ptr<AdsBackend> backend_;
    std::string appId_, bannerId_, fullScreenId_, videoId_, testDeviceId_;
    bool rewardGranted_ = false;
    bool requestingVideo_ = false;
    bool duplicate_ = false;
};
