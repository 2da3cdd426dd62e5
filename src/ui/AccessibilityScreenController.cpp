/*
 * Turns clicks on the accessibility page into stored settings and keeps the lit choices in step
 * with them. Each setting handler writes one field of the shared stats config, saves it and then
 * switches its radio group. With no stats controller, settings and groups stay as they are. The
 * show hook reads the same config back into the groups, and the base class runs the enable and
 * disable hooks as the screen's buttons go on and off.
 */
#include "ui/AccessibilityScreenController.h"

#include <algorithm>
#include <iterator>

#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "fx/ThreatPalette.h"

namespace {
using Config = BaseGameStatsController::Config;

// Stores `level` (brought into range) in `setting` and writes the settings.
void Store(int Config::*setting, int level) {
    GameStatsController* stats = GameStatsController::Instance();
    if (!stats) return;
    // The pointer to member picks the field, so both effect levels share one range check: below
    // kEffectOff becomes kEffectOff, above kEffectFull becomes kEffectFull.
    stats->config.*setting = std::clamp(level, Config::kEffectOff, Config::kEffectFull);
    stats->SaveGameConfig();
}
}  // namespace

void AccessibilityScreenController::OnClickShake(int level) {
    Store(&Config::shakeLevel, level);
    // Shows the level as stored, not as passed, since Store may have changed it to fit the range.
    if (GameStatsController* stats = GameStatsController::Instance())
        shakeGroup.Switch(stats->config.shakeLevel);
}

void AccessibilityScreenController::OnClickFlash(int level) {
    Store(&Config::flashLevel, level);
    if (GameStatsController* stats = GameStatsController::Instance())
        flashGroup.Switch(stats->config.flashLevel);
}

// The index of a stored value among its choices (0 when it is none of them).
template <size_t N>
static int ChoiceOf(int value, const int (&choices)[N]) {
    for (int i = 0; i < int(N); ++i)
        if (choices[i] == value) return i;
    return 0;
}

void AccessibilityScreenController::OnClickSpeed(int choice) {
    GameStatsController* stats = GameStatsController::Instance();
    // A choice indexes the table, so one outside it is dropped with nothing saved; with a table of
    // three, 2 would pass and 3 would not.
    if (!stats || choice < 0 || choice >= int(std::size(Config::kGameSpeeds))) return;
    stats->config.gameSpeed = Config::kGameSpeeds[choice];
    stats->SaveGameConfig();
    speedGroup.Switch(choice);
}

void AccessibilityScreenController::OnClickAutoFire(bool on) {
    GameStatsController* stats = GameStatsController::Instance();
    if (!stats) return;
    stats->config.autoFire = on;
    stats->SaveGameConfig();
    autoFireGroup.Switch(on ? 1 : 0);
}

void AccessibilityScreenController::OnClickUIScale(int choice) {
    GameStatsController* stats = GameStatsController::Instance();
    if (!stats || choice < 0 || choice >= int(std::size(Config::kUIScales))) return;
    stats->config.uiScale = Config::kUIScales[choice];  // the screens follow it in this frame (UIScale)
    stats->SaveGameConfig();
    uiScaleGroup.Switch(choice);
}

void AccessibilityScreenController::OnClickColourBlind(int mode) {
    GameStatsController* stats = GameStatsController::Instance();
    // kModeCount is the first value past the end, so a mode is valid from kOff up to kModeCount -
    // 1.
    if (!stats || mode < ThreatPalette::kOff || mode >= ThreatPalette::kModeCount) return;
    stats->config.colourBlind = mode;
    stats->SaveGameConfig();
    ThreatPalette::Apply(mode);
    colourBlindGroup.Switch(mode);
}

void AccessibilityScreenController::OnClickBack() {
    if (GameController* gc = GameController::Current()) gc->OnClickBack_AccessibilityScreen();
}

void AccessibilityScreenController::ShowUI_Start_Extra() {
    GameStatsController* stats = GameStatsController::Instance();
    if (!stats) return;
    shakeGroup.Switch(stats->config.shakeLevel);
    flashGroup.Switch(stats->config.flashLevel);
    // The config holds the speed itself, not its place in the table, so it has to be looked up to
    // find the button.
    speedGroup.Switch(ChoiceOf(stats->config.gameSpeed, Config::kGameSpeeds));
    autoFireGroup.Switch(stats->config.autoFire ? 1 : 0);
    uiScaleGroup.Switch(ChoiceOf(stats->config.uiScale, Config::kUIScales));
    colourBlindGroup.Switch(stats->config.colourBlind);
}

void AccessibilityScreenController::ShowUI_EnableExtraButtons() {
    shakeGroup.Enable();
    flashGroup.Enable();
    speedGroup.Enable();
    autoFireGroup.Enable();
    uiScaleGroup.Enable();
    colourBlindGroup.Enable();
}

// Also reached from the base's Awake, through DisableButtons, so it can run before any show.
void AccessibilityScreenController::HideUI_DisableExtraButtons() {
    shakeGroup.Disable();
    flashGroup.Disable();
    speedGroup.Disable();
    autoFireGroup.Disable();
    uiScaleGroup.Disable();
    colourBlindGroup.Disable();
}
