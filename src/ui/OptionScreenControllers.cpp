#include "ui/OptionScreenControllers.h"

#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "services/AnalysticManager.h"
#include "ui/LocalizedText.h"
#include "ui/SliderController.h"
#include "ui/UIController.h"

void OptionScreenController::Start() {
    GameStatsController* stats = gameStatsController();
    if (!stats) return;
    auto save = [] {
        if (GameStatsController* s = gameStatsController()) s->SaveGameConfig();
    };
    if (SliderController* m = musicSlider.get())
        m->SetAttributes(
            stats->config.musicVolume,
            [](float v) {
                if (GameStatsController* s = gameStatsController()) s->config.musicVolume = v;
            },
            save);
    if (SliderController* s = soundSlider.get())
        s->SetAttributes(
            stats->config.soundVolume,
            [](float v) {
                if (GameStatsController* st = gameStatsController()) st->config.soundVolume = v;
            },
            save);
}

void OptionScreenController::ShowUI_Start_Extra() {
    if (GameStatsController* stats = gameStatsController()) {
        controlGroup.Switch(stats->config.touchId - 1);
        languageGroup.Switch(int(stats->config.language));
    }
    analyticsFileGroup.Switch(AnalysticManager::FileAllowed() ? 1 : 0);
}

void OptionScreenController::ShowUI_EnableExtraButtons() {
    controlGroup.Enable();
    languageGroup.Enable();
    analyticsFileGroup.Enable();
}

void OptionScreenController::HideUI_DisableExtraButtons() {
    controlGroup.Disable();
    languageGroup.Disable();
    analyticsFileGroup.Disable();
}

void OptionScreenController::OnClickOk() {
    if (GameController* gc = gameController()) gc->OnClickOk_OptionScreen();
}

void OptionScreenController::OnClickChangeTouch(int id) {
    if (GameController* gc = gameController()) gc->OnClickChangeTouch_OptionScreen(id);
    // The control scheme's owner reports the switch too; showing it here keeps the choice visible
    // whoever answers.
    controlGroup.Switch(id - 1);
}

void OptionScreenController::OnClickLanguage(int id) {
    if (GameController* gc = gameController()) gc->OnClickChangeLanguage_OptionScreen(id);
    languageGroup.Switch(id);
}

void OptionScreenController::OnClickRate() {
    if (GameController* gc = gameController()) gc->OnClickRate_OptionScreen();
}

void OptionScreenController::OnClickAnalyticsFile(bool allowed) {
    if (GameController* gc = gameController()) gc->OnClickAnalyticsFile_OptionScreen(allowed ? 1 : 0);
    analyticsFileGroup.Switch(AnalysticManager::FileAllowed() ? 1 : 0);
}

void PauseScreenController::OnClickResume() {
    if (GameController* gc = gameController()) gc->OnClickResume_PauseScreen();
}

void PauseScreenController::OnClickOption() {
    if (GameController* gc = gameController()) gc->OnClickOption_PauseScreen();
}

void PauseScreenController::OnClickMenu() {
    if (GameController* gc = gameController()) gc->OnClickMenu_PauseScreen();
}

void ConfirmScreenController::Ask(const std::string& questionKey, const std::string& quitKey, std::function<void()> onQuit,
                                  std::function<void()> onCancel) {
    if (LocalizedText* q = question.get()) {
        q->key = questionKey;
        q->Refresh();
    }
    if (LocalizedText* l = quitLabel.get()) {
        l->key = quitKey;
        l->Refresh();
    }
    onQuit_ = std::move(onQuit);
    onCancel_ = std::move(onCancel);
}

void ConfirmScreenController::OnClickQuit() { Answer(onQuit_); }

void ConfirmScreenController::OnClickCancel() { Answer(onCancel_); }

void ConfirmScreenController::Answer(std::function<void()>& action) {
    std::function<void()> run = std::move(action);
    onQuit_ = nullptr;
    onCancel_ = nullptr;
    if (UIController* ui = uiController()) ui->ClosePopUp(this);
    if (run) run();
}
