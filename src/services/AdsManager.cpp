/*
 * Decides when a full-screen, banner or rewarded-video advert may be shown and passes the work to
 * an AdsBackend. Start() hands the backend the callbacks built by MakeEvents(); its answers come
 * back through them and set the static ready flags that showInterstitial() and showVideoReward()
 * read. Closing an advert requests the next one. A caller's reward callback waits in
 * lastVideoRewardCallback until the video closes or fails. A backend of one's own must be set
 * before Start().
 */
#include "services/AdsManager.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "services/AnalysticManager.h"
#include "services/ServiceSettings.h"

namespace {
// Null means real time since start-up; ResetStatics() leaves a clock that was set in place.
float (*g_clock)() = nullptr;
}

void NoAdsBackend::RequestFullScreen(const std::string&, const std::string&) {
    Log::Line("No advert network on this platform: no full-screen advert");
    if (events_.fullScreenFailed) events_.fullScreenFailed();
}

void NoAdsBackend::RequestVideo(const std::string&, const std::string&) {
    Log::Line("No advert network on this platform: no rewarded video");
    if (events_.videoFailed) events_.videoFailed();
}

void AdsManager::SetClock(float (*clock)()) {
    g_clock = clock;
}
float AdsManager::Now() {
    return g_clock ? g_clock() : Time::realtimeSinceStartup();
}

void AdsManager::ResetStatics() {
    instance = nullptr;
    lastShowInterstitial = 0;
    isInited = isFullScreenReady = videoRewardReady = false;
    lastVideoRewardCallback = nullptr;
}

void AdsManager::Awake() {
    if (instance && instance != this) {
        // Only marked here; Start() destroys the object and returns before it creates or
        // initialises a backend.
        duplicate_ = true;
        return;
    }
    instance = this;
}

void AdsManager::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the manager in use.
    if (instance == this) instance = nullptr;
}

// The backend may call these after the manager is gone, so they hold a Ref and test it before
// touching members. The static flags and the reward callback are handled either way.
AdsBackend::Events AdsManager::MakeEvents() {
    Ref<AdsManager> self(this);
    AdsBackend::Events e;
    e.fullScreenLoaded = [] { isFullScreenReady = true; };
    e.fullScreenFailed = [] { Log::Line("Interstitial failed to load"); };
    e.fullScreenClosed = [self] {
        isFullScreenReady = false;
        if (self) self->RequestFullScreen();
    };
    e.videoLoaded = [] { videoRewardReady = true; };
    e.videoFailed = [self] {
        videoRewardReady = false;
        // Taken out and cleared before it runs, so a callback that asks for another video can
        // store a new one without it being wiped here.
        if (auto cb = std::move(lastVideoRewardCallback)) {
            lastVideoRewardCallback = nullptr;
            cb(false);
        }
        // A failure answered inside the request itself (no network at all) is not asked again: that
        // would never end.
        if (self && !self->requestingVideo_) self->RequestVideo();
    };
    e.videoRewarded = [self] {
        // Only noted: the caller hears of it when the video closes, so the backend must report the
        // reward before the close.
        if (self) self->rewardGranted_ = true;
    };
    e.videoClosed = [self] {
        bool rewarded = self && self->rewardGranted_;
        if (self) self->rewardGranted_ = false;
        videoRewardReady = false;
        if (auto cb = std::move(lastVideoRewardCallback)) {
            lastVideoRewardCallback = nullptr;
            cb(rewarded);
        }
        if (self) self->RequestVideo();
    };
    e.bannerLoaded = [self] {
        if (self && self->backend_) self->backend_->ShowBanner(true);
    };
    return e;
}

void AdsManager::Start() {
    if (duplicate_) {
        gameObject->scene()->Destroy(gameObject);
        return;
    }
    const ServiceSettings& s = ServiceSettings::Get();
    appId_ = s.adsAppId;
    bannerId_ = s.adsBannerId;
    fullScreenId_ = s.adsFullScreenId;
    videoId_ = s.adsVideoRewardId;
    testDeviceId_ = s.adsTestDeviceId;
    if (!backend_) backend_ = std::make_unique<NoAdsBackend>();
    backend_->Initialise(appId_, MakeEvents());
    isInited = true;
    Time::targetFrameRate = 60;
    if (!backend_->HasNetwork()) {
        Log::Line("Adverts: no advert network on this platform, no advert is ever requested or shown");
        return;
    }
    Log::Line("Adverts: started on the advert network");
    RequestFullScreen();
    if (useVideoReward) RequestVideo();
}

bool AdsManager::HasNetwork() const {
    return backend_ && backend_->HasNetwork();
}

void AdsManager::RequestFullScreen() {
    if (HasNetwork()) backend_->RequestFullScreen(fullScreenId_, testDeviceId_);
}

void AdsManager::RequestVideo() {
    // The flag is up just while the backend call runs, which lets videoFailed tell a failure
    // answered inside the call from a later one.
    if (!HasNetwork() || requestingVideo_) return;
    requestingVideo_ = true;
    backend_->RequestVideo(videoId_, testDeviceId_);
    requestingVideo_ = false;
}

void AdsManager::showInterstitial() {
    if (!HasNetwork()) {
        Log::Line("No full-screen advert: no advert network");
        return;
    }
    float now = Now();
    // With the last advert at 200 s, a call at 329 s is refused and one at 330 s passes. The
    // starting value 0 also holds adverts back for the first 130 s. A refused call requests
    // nothing.
    if (now - lastShowInterstitial < kInterstitialWait) {
        Log::Line("Not enought wait time");
        return;
    }
    if (isFullScreenReady && backend_) {
        // Cleared before showing: a backend that closes and reloads within the call would
        // otherwise have its fresh "ready" overwritten.
        isFullScreenReady = false;
        backend_->ShowFullScreen();
        lastShowInterstitial = now;
        Log::Line("showInterstitial");
        AnalysticManager::Track("ShowFullScreen");
        return;
    }
    Log::Line("Interstitial not ready");
    RequestFullScreen();
}

void AdsManager::showBanner(bool visible) {
    if (!backend_ || !backend_->HasBanner()) return;
    Log::Line(std::string("ShowBanner ") + (visible ? "True" : "False"));
    backend_->ShowBanner(visible);
}

void AdsManager::showVideoReward(IOrvoSDK::RewardCallback callback) {
    lastVideoRewardCallback = std::move(callback);
    if (HasNetwork())
        Log::Line(std::string("showVideoReward ") + (videoRewardReady ? "True" : "False"));
    else
        Log::Line("No rewarded video: no advert network");
    if (videoRewardReady && backend_) {
        // Drops a grant left from an earlier video, so this one pays out only if it is rewarded
        // itself.
        rewardGranted_ = false;
        backend_->ShowVideo();
        // A rewarded video does not check the wait itself, but it restarts the wait for
        // full-screen adverts.
        lastShowInterstitial = Now();
        return;
    }
    // Nothing to show: the caller is answered "no reward" before this method returns.
    if (auto cb = std::move(lastVideoRewardCallback)) {
        lastVideoRewardCallback = nullptr;
        cb(false);
    }
}
