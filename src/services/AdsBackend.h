#pragma once

#include <functional>
#include <string>

// The advert network behind AdsManager. Requests are answered later through the event callbacks the
// manager installs; the desktop backend has no network and answers every request with "no fill".
class AdsBackend {
public:
    struct Events {
        std::function<void()> fullScreenLoaded, fullScreenFailed, fullScreenClosed;
        std::function<void()> videoLoaded, videoFailed, videoRewarded, videoClosed;
        std::function<void()> bannerLoaded;
    };
    virtual ~AdsBackend() = default;
    virtual void Initialise(const std::string& appId, Events events) = 0;
    virtual void RequestFullScreen(const std::string& unitId, const std::string& testDeviceId) = 0;
    virtual void ShowFullScreen() = 0;
    virtual void RequestVideo(const std::string& unitId, const std::string& testDeviceId) = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowBanner(bool visible) = 0;
    virtual bool HasBanner() const = 0;
    // False when there is no advert network at all: nothing is requested from it then.
    virtual bool HasNetwork() const { return true; }
};

// No advert network: nothing ever loads, so no advert is ever shown.
class NoAdsBackend : public AdsBackend {
public:
    void Initialise(const std::string&, Events events) override { events_ = std::move(events); }
    void RequestFullScreen(const std::string&, const std::string&) override;
    void ShowFullScreen() override {}
    void RequestVideo(const std::string&, const std::string&) override;
    void ShowVideo() override {}
    void ShowBanner(bool) override {}
    bool HasBanner() const override { return false; }
    bool HasNetwork() const override { return false; }

private:
    Events events_;
};
