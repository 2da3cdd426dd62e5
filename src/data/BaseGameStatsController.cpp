#include "data/BaseGameStatsController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/JsonStore.h"
#include "platform/Localization.h"

namespace {
bool ClampVolume(float& v) {
    float c = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    bool changed = c != v;
    v = c;
    return changed;
}

// `value` := the choice nearest to it (the first of two as near). Answers whether it changed.
template <size_t N>
bool ClampToChoice(int& value, const int (&choices)[N]) {
    int nearest = choices[0];
    for (int c : choices)
        if (std::llabs(int64_t(c) - value) < std::llabs(int64_t(nearest) - value)) nearest = c;  // no overflow at INT_MIN
    bool changed = nearest != value;
    value = nearest;
    return changed;
}

bool ClampLevel(int& level) {
    using Config = BaseGameStatsController::Config;
    int c = std::clamp(level, Config::kEffectOff, Config::kEffectFull);
    bool changed = c != level;
    level = c;
    return changed;
}
}  // namespace

bool BaseGameStatsController::Config::Clamp() {
    bool changed = ClampVolume(masterVolume);
    changed |= ClampVolume(musicVolume);
    changed |= ClampVolume(soundVolume);
    if (touchId < 1 || touchId > kTouchSchemes) {
        touchId = 1;
        changed = true;
    }
    if (language != Language::EN && language != Language::VI) {
        language = Language::EN;
        changed = true;
    }
    changed |= ClampLevel(shakeLevel);
    changed |= ClampLevel(flashLevel);
    changed |= ClampToChoice(gameSpeed, kGameSpeeds);
    changed |= ClampToChoice(uiScale, kUIScales);
    return changed;
}

void BaseGameStatsController::Awake() {
    instance = this;
}

void BaseGameStatsController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BaseGameStatsController::LoadGameProgress() {
    const Progress::Limits limits = ProgressLimits();
    progress = JsonStore::LoadOrNewJson<Progress>(kProgressFile, [&](Progress& p) { return p.Clamp(limits); });
}

void BaseGameStatsController::SaveGameProgress() {
    progress.Apply(tempProgress);
    JsonStore::SaveJson(kProgressFile, progress);
}

void BaseGameStatsController::LoadGameConfig() {
    if (auto stored = JsonStore::LoadJson<Config>(kConfigFile, [](Config& c) { return c.Clamp(); })) {
        config = *stored;
    } else {
        config = Config{};
        config.language = Localization::SystemLanguage() == "Vietnamese" ? Language::VI : Language::EN;
    }
}

void BaseGameStatsController::SaveGameConfig() {
    JsonStore::SaveJson(kConfigFile, config);
}

void BaseGameStatsController::SetLanguage(Language language) {
    if (languageApplied) languageApplied(language);
    Localization::SetLanguage(LanguageName(language));
}
