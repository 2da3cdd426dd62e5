#pragma once

#include <string>

// Facade over the platform services (adverts, leaderboard, rating, sharing). On the desktop there is no
// advert network; the calls are counted so the flow can be checked, and Rate opens the store page.
class OrvoSDK {
public:
    static inline int fullScreenShown = 0;
    static inline int rateOpened = 0;
    static void ShowFullScreen() { ++fullScreenShown; }
    static void Rate() { ++rateOpened; }
};
