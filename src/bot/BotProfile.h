#pragma once

#include <string_view>

class AutoPlayer;

// A named set of human limits for the autoplay bot, so balance runs can measure the game against a
// player rather than against perfect play (docs/balance.md gives the figures behind each).
struct BotProfile {
    const char* name;
    float reactionTime;    // seconds each decision is held (how often the player re-plans)
    float noticeDelay;     // seconds a bullet or a warning is on screen before the player reacts to it
    float aimSpread;       // degrees: standard deviation of the error in each aim
    float mindChangeTime;  // seconds at least between two turnabouts of where the tank is driven

    // The profile of that name, or none.
    static const BotProfile* Find(std::string_view name);
    // The names, separated by " or ", for messages.
    static const char* Names();
    void ApplyTo(AutoPlayer& bot) const;
};
