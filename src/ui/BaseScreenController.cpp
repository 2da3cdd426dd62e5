/*
 * Runs a screen through Hidden, Showing, Shown and Hiding. ShowUI_Start and HideUI_Start set the
 * phase and run the subclass hooks, then a countdown finishes the step; the two Complete methods
 * check the phase first, so one that no longer fits it does nothing. Buttons go on when the show
 * completes and off when the hide starts. HideUI_Send hands control to the UI controller after the
 * hide.
 */
#include "ui/BaseScreenController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UIView.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

std::string BaseScreenController::ElementName() const {
    const std::string& n = gameObject->name;
    // An object named "ABCDEFPause" gives "Pause". The size test also keeps substr from throwing
    // on a name shorter than six characters.
    return n.size() > 6 ? n.substr(6) : std::string();
}

void BaseScreenController::Awake() {
    // A second call would put the two auto flags back to true and turn off the buttons of a screen
    // already in use.
    if (awoken_) return;
    awoken_ = true;
    autoShowUIComplete_EnableButtons = true;
    autoHideUIComplete_Send = true;
    DisableButtons();
}

void BaseScreenController::SetDefaultButtons(bool enable) {
    for (auto& b : defaultButtons) {
        if (!b) {
            Log::Line("missing element: " + Helpers::GoInfo(this));
            continue;
        }
        if (enable)
            b->Enable();
        else
            b->Disable();
    }
}

void BaseScreenController::EnableButtons() {
    SetDefaultButtons(true);
    ShowUI_EnableExtraButtons();
    isButtonsEnabled = true;
    buttonsOnAt_ = Time::unscaledTime();
}

bool BaseScreenController::TakesKeyDown(KeyCode key) const {
    // The comparison is strict: with the buttons on at 10.0, a run begun at 9.8 or at 10.0 is
    // refused for as long as it lasts, and one begun at 10.2 is taken.
    return isButtonsEnabled && Input::GetKeyDown(key) && Input::KeyRunStart(key) > buttonsOnAt_;
}

void BaseScreenController::DisableButtons() {
    SetDefaultButtons(false);
    HideUI_DisableExtraButtons();
    isButtonsEnabled = false;
}

void BaseScreenController::ShowUI_Start() {
    phase_ = Phase::Showing;
    UIView::Show(kCategory, ElementName());
    ShowUI_Start_Extra();
    ShowUI_ToComplete();
}

void BaseScreenController::ShowUI_ToComplete() {
    if (autoShowUIComplete_EnableButtons) ScheduleShowComplete(kShowCompleteTime);
}

void BaseScreenController::ScheduleShowComplete(float delay) {
    // Dropping the earlier countdown leaves one pending completion, so a repeated show starts the
    // wait afresh.
    Countdowns::Destroy(showCompleteCountdown_);
    showCompleteCountdown_ = Countdowns::Function(
                                 this, [this] { ShowUI_Complete(); }, delay)
                                 ->SetOverrideTimeScale(true)
                                 ->SetCountdownName("ShowUI_Complete");
}

void BaseScreenController::ShowUI_Complete() {
    // A screen that has started hiding keeps its buttons off, and one covered by a pop-up gets them
    // back only when the pop-up has gone.
    if (phase_ != Phase::Showing) return;
    phase_ = Phase::Shown;
    UIController* ui = UIController::Current();
    if (!ui || !ui->IsCovered(this)) EnableButtons();
    ShowUI_Complete_Extra();
}

void BaseScreenController::HideUI_Start() {
    if (phase_ == Phase::Hiding) {  // asked again while hiding: the hand-over is already on its way
        DisableButtons();
        return;
    }
    phase_ = Phase::Hiding;
    Countdowns::Destroy(showCompleteCountdown_);
    DisableButtons();
    HideUI_Start_Extra();
    HideUI_ToComplete();
}

void BaseScreenController::HideUI_ToComplete() {
    // With the default fades this is 0 + 0.3 - 0.05 = 0.25 seconds.
    if (autoHideUIComplete_Send)
        ScheduleHideComplete(uIEConfig.fadeOutDelay + uIEConfig.fadeOutDuration - kHideHandOverLead);
}

void BaseScreenController::ScheduleHideComplete(float delay) {
    Countdowns::Destroy(hideCompleteCountdown_);
    hideCompleteCountdown_ = Countdowns::Function(
                                 this,
                                 [this] {
                                     // Completing first means the phase is Hidden and the view has
                                     // been told to hide before the controller moves on.
                                     HideUI_Complete();
                                     HideUI_Send();
                                 },
                                 delay)
                                 ->SetOverrideTimeScale(true)
                                 ->SetCountdownName("HideUI_Complete");
}

void BaseScreenController::HideUI_Complete() {
    if (phase_ != Phase::Hiding) return;
    phase_ = Phase::Hidden;
    UIView::Hide(kCategory, ElementName());
    HideUI_Complete_Extra();
    // The two groups end differently: countdowns in the first are destroyed, those in the second
    // are completed. Both come after the subclass hook, so what it adds to them is covered too.
    countdownGroup.DestroyCountdowns();
    countdownCompleteGroup.CompleteCountdowns();
}

void BaseScreenController::HideUI_Send() {
    if (UIController* ui = UIController::Current()) ui->CurrentScreen_HideUI_Send(this);
}

void BaseScreenController::ShowUI_ChangingSameScreen() {
    EnableButtons();
}

void BaseScreenController::TryPress_BackButton() {
    if (isButtonsEnabled) UI_BackButton();
}
