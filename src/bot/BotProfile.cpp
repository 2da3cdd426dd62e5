#include "bot/BotProfile.h"

#include "bot/AutoPlayer.h"

namespace {
// novice: decides twice a second, about a choice reaction time (0.4-0.6 s); sees a new bullet a simple
// visual reaction time (0.25 s) after it appears; aims within a few degrees; once it has turned about it
// holds the new way for a while. skilled: re-plans four times a second and notices sooner, aims finely.
constexpr BotProfile kProfiles[] = {
    {"novice", 0.5f, 0.25f, 4.f, 0.6f},
    {"skilled", 0.25f, 0.15f, 1.5f, 0.3f},
};
}  // namespace

const BotProfile* BotProfile::Find(std::string_view name) {
    for (const BotProfile& p : kProfiles)
        if (name == p.name) return &p;
    return nullptr;
}

const char* BotProfile::Names() {
    return "novice or skilled";
}

void BotProfile::ApplyTo(AutoPlayer& bot) const {
    bot.reactionTime = reactionTime;
    bot.noticeDelay = noticeDelay;
    bot.aimSpread = aimSpread;
    bot.mindChangeTime = mindChangeTime;
}
