#pragma once

#include <string>

// Addresses and identifiers of the platform services, read from the packed "services.json". None of
// them is a secret; the advert identifiers are kept for a port to a platform with an advert network.
struct ServiceSettings {
    std::string storeUrl;
    std::string socialUrl;
    std::string highScoreLeaderboardId = "HighScore";
    std::string survivalLeaderboardId = "SurvivalHighScore";
    std::string adsAppId;
    std::string adsBannerId, adsFullScreenId, adsVideoRewardId;
    std::string adsTestDeviceId;
    bool useVideoReward = false;

    template <class V>
    void Fields(V& v) {
        v("storeUrl", storeUrl);
        v("socialUrl", socialUrl);
        v("highScoreLeaderboardId", highScoreLeaderboardId);
        v("survivalLeaderboardId", survivalLeaderboardId);
        v("adsAppId", adsAppId);
        v("adsBannerId", adsBannerId);
        v("adsFullScreenId", adsFullScreenId);
        v("adsVideoRewardId", adsVideoRewardId);
        v("adsTestDeviceId", adsTestDeviceId);
        v("useVideoReward", useVideoReward);
    }

    // The settings in use: read from the asset folder on first use (defaults, logged, when the file is
    // missing or broken).
    static const ServiceSettings& Get();
    // Replaces the settings in use (tests).
    static void Set(const ServiceSettings& settings);

    // Whether `address` may be handed to the system's browser: an absolute http or https address with a
    // host, and no spaces or control characters.
    static bool IsWebAddress(const std::string& address);
    // Opens `address` with the system's browser when it is a web address; otherwise logs and refuses.
    // `what` names the page in the log ("store page", "social page").
    static bool OpenWebPage(const std::string& address, const char* what);
};
