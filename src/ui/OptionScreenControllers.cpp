/*
 * Ties the options pop-up to the stored settings and runs the pause and confirm pop-ups. The
 * sliders are bound in Start and write straight into the config, with saving as a separate
 * callback, while the choice groups are marked afresh on each show. Most presses go to the game
 * controller, and the groups are then marked again. The confirm pop-up keeps two actions from Ask
 * until one answer uses them up.
 */
#include "ui/OptionScreenControllers.h"

#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "player/ControlTexts.h"
#include "player/PlayerController.h"
#include "services/AnalysticManager.h"
#include "ui/SliderController.h"
#include "ui/UIController.h"

void OptionScreenController::Start() {
    GameStatsController* stats = GameStatsController::Instance();
    if (!stats) return;
    // The callbacks capture nothing and look the stats controller up on each call, so they never
    // hold a stale pointer to it.
    auto save = [] {
        if (GameStatsController* s = GameStatsController::Instance()) s->SaveGameConfig();
    };
    if (SliderController* m = musicSlider.get())
        m->SetAttributes(
            stats->config.musicVolume,
            [](float v) {
                if (GameStatsController* s = GameStatsController::Instance()) s->config.musicVolume = v;
            },
            save);
    if (SliderController* s = soundSlider.get())
        s->SetAttributes(
            stats->config.soundVolume,
            [](float v) {
                if (GameStatsController* st = GameStatsController::Instance()) st->config.soundVolume = v;
            },
            save);
}

void OptionScreenController::ShowControlScheme() {
    GameStatsController* stats = GameStatsController::Instance();
    PlayerController* p = PlayerController::instance;
    if (!stats) return;
    // The stored touchId counts only once the player has chosen: with touchId 2 the group shows
    // button 2 if touchChosen is set, otherwise button 0, the automatic choice.
    controlGroup.Switch(stats->config.touchChosen ? stats->config.touchId : 0);
    const char* help =
        ControlTexts::HelpKey(p ? p->currentControlId : stats->config.touchId, Input::lastDevice());
    // This compares pointers, not text, so it relies on HelpKey returning the same pointer for the
    // same key.
    if (LocalizedText* t = controlsHelp.get(); t && help != shownHelp_) {
        t->key = help;
        t->Refresh();
    }
    // Recorded even when there is no help label; otherwise Update would find a difference on every
    // call and mark the group again each time.
    shownHelp_ = help;
}

void OptionScreenController::Update() {
    if (!gameObject->activeInHierarchy()) return;
    PlayerController* p = PlayerController::instance;
    GameStatsController* stats = GameStatsController::Instance();
    // The check asks for the help key only, so a change of device or scheme that leads to the same
    // key costs no refresh.
    if (p && stats && ControlTexts::HelpKey(p->currentControlId, Input::lastDevice()) != shownHelp_)
        ShowControlScheme();
}

void OptionScreenController::ShowUI_Start_Extra() {
    ShowControlScheme();
    if (GameStatsController* stats = GameStatsController::Instance())
        languageGroup.Switch(int(stats->config.language));
    // The group's buttons are off and on in that order, hence 0 and 1.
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
    if (GameController* gc = GameController::Current()) gc->OnClickOk_OptionScreen();
}

void OptionScreenController::OnClickChangeTouch(int id) {
    // The controller goes first, because ShowControlScheme reads the config and the player's
    // scheme that the switch may change.
    if (GameController* gc = GameController::Current()) gc->OnClickChangeTouch_OptionScreen(id);
    // The control scheme's owner reports the switch too; showing it here keeps the choice visible
    // whoever answers.
    ShowControlScheme();
}

void OptionScreenController::OnClickLanguage(int id) {
    if (GameController* gc = GameController::Current()) gc->OnClickChangeLanguage_OptionScreen(id);
    // Marks the pressed button itself, without reading the stored language back.
    languageGroup.Switch(id);
}

void OptionScreenController::OnClickRate() {
    if (GameController* gc = GameController::Current()) gc->OnClickRate_OptionScreen();
}

void OptionScreenController::OnClickAnalyticsFile(bool allowed) {
    if (GameController* gc = GameController::Current())
        gc->OnClickAnalyticsFile_OptionScreen(allowed ? 1 : 0);
    // Reads the setting back instead of trusting the press, so the mark stays on the old choice if
    // the switch did not take effect.
    analyticsFileGroup.Switch(AnalysticManager::FileAllowed() ? 1 : 0);
}

void OptionScreenController::OnClickBindings() {
    if (GameController* gc = GameController::Current()) gc->OnClickBindings_OptionScreen();
}

void OptionScreenController::OnClickAccessibility() {
    if (GameController* gc = GameController::Current()) gc->OnClickAccessibility_OptionScreen();
}

void PauseScreenController::OnClickResume() {
    if (GameController* gc = GameController::Current()) gc->OnClickResume_PauseScreen();
}

void PauseScreenController::OnClickOption() {
    if (GameController* gc = GameController::Current()) gc->OnClickOption_PauseScreen();
}

void PauseScreenController::OnClickMenu() {
    if (GameController* gc = GameController::Current()) gc->OnClickMenu_PauseScreen();
}

// Replaces both answers of an earlier question, including one never answered. The labels are
// refreshed at once, since a new key alone does not change the text on show.
void ConfirmScreenController::Ask(const std::string& questionKey, const std::string& quitKey,
                                  std::function<void()> onQuit, std::function<void()> onCancel) {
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

void ConfirmScreenController::OnClickQuit() {
    // The member itself is passed, not a copy, so Answer can empty it.
    Answer(onQuit_);
}

void ConfirmScreenController::OnClickCancel() {
    Answer(onCancel_);
}

// The order matters here. The action is moved out first, because `action` refers to one of the two
// members cleared next. The pop-up closes before the action runs, so an action that calls Ask
// again or opens another pop-up does not have its work undone. On a second press both members are
// empty, so `run` is empty too and nothing is called.
void ConfirmScreenController::Answer(std::function<void()>& action) {
    std::function<void()> run = std::move(action);
    onQuit_ = nullptr;
    onCancel_ = nullptr;
    if (UIController* ui = UIController::Current()) ui->ClosePopUp(this);
    if (run) run();
}
