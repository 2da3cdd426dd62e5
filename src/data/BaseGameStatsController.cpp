#include "data/BaseGameStatsController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Localization.h"

namespace {
bool ClampVolume(float& v) {
    float c = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    bool changed = c != v;
    v = c;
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
    const int nearest = GameSpeed::Nearest(gameSpeed);
    changed |= nearest != gameSpeed;
    gameSpeed = nearest;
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
    progress = LoadOrNewJson<Progress>(kProgressFile, [&](Progress& p) { return p.Clamp(limits); });
}

void BaseGameStatsController::SaveGameProgress() {
    progress.Apply(tempProgress);
    SaveJson(kProgressFile, progress);
}

void BaseGameStatsController::LoadGameConfig() {
    if (auto stored = LoadJson<Config>(kConfigFile, [](Config& c) { return c.Clamp(); })) {
        config = *stored;
    } else {
        config = Config{};
        config.language = Localization::SystemLanguage() == "Vietnamese" ? Language::VI : Language::EN;
    }
}

void BaseGameStatsController::SaveGameConfig() {
    SaveJson(kConfigFile, config);
}

void BaseGameStatsController::SetLanguage(Language language) {
    if (languageApplied) languageApplied(language);
    Localization::SetLanguage(LanguageName(language));
}
