#include "ui/AccessibilityScreenController.h"

#include <algorithm>

#include "core/GameController.h"
#include "data/GameStatsController.h"

namespace {
using Config = BaseGameStatsController::Config;

// Stores `level` (brought into range) in `setting` and writes the settings.
void Store(int Config::*setting, int level) {
    GameStatsController* stats = MyBehaviour::gameStatsController();
    if (!stats) return;
    stats->config.*setting = std::clamp(level, Config::kEffectOff, Config::kEffectFull);
    stats->SaveGameConfig();
}
}  // namespace

void AccessibilityScreenController::OnClickShake(int level) {
    Store(&Config::shakeLevel, level);
    if (GameStatsController* stats = gameStatsController()) shakeGroup.Switch(stats->config.shakeLevel);
}

void AccessibilityScreenController::OnClickFlash(int level) {
    Store(&Config::flashLevel, level);
    if (GameStatsController* stats = gameStatsController()) flashGroup.Switch(stats->config.flashLevel);
}

void AccessibilityScreenController::OnClickBack() {
    if (GameController* gc = gameController()) gc->OnClickBack_AccessibilityScreen();
}

void AccessibilityScreenController::ShowUI_Start_Extra() {
    GameStatsController* stats = gameStatsController();
    if (!stats) return;
    shakeGroup.Switch(stats->config.shakeLevel);
    flashGroup.Switch(stats->config.flashLevel);
}

void AccessibilityScreenController::ShowUI_EnableExtraButtons() {
    shakeGroup.Enable();
    flashGroup.Enable();
}

void AccessibilityScreenController::HideUI_DisableExtraButtons() {
    shakeGroup.Disable();
    flashGroup.Disable();
}
