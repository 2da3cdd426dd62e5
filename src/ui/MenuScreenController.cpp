/*
 * Animates the menu and swaps its two button sets, and passes button presses on to the game
 * controller. A show or hide starts a sweep of the transition image and schedules its own
 * completion, while ChangeMenu fades one set out and leaves the swap to Change_AnimationMiddle.
 * currentMenu names the target set at once, so for the first half of a change it is ahead of what
 * is on screen. sweep_ and change_ each hold one countdown, and the old one is destroyed before a
 * new one starts.
 */
#include "ui/MenuScreenController.h"

#include "core/GameController.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/FlashCountdown.h"
#include "ui/FadeButtonSmooth.h"
#include "ui/UIButtonController.h"

void MenuScreenController::Start() {
    if (Image* scanner = scannerImg.get())
        Countdowns::FlashFade(scanner, {1.f, 0.2f})->SetDeltaTime(1, true)->SetOverrideTimeScale(true);
}

// Size 4 fills the image, 2 fills half and 0 none; values outside 0 to 4 are clamped for the fill
// only. The image is disabled at 0.001 or less, so an open transition is not drawn at all.
void MenuScreenController::SetFadeSize(float size) {
    fadeSize_ = size;
    if (Image* f = fadeImage.get()) {
        f->fillAmount = Mathf::Clamp01(size / kClosedSize);
        f->SetEnabled(size > 0.001f);
    }
}

void MenuScreenController::SweepFade(float from, float to) {
    // Two live sweeps would both write the size, so the old one goes first. The start size is then
    // set directly, without waiting for the countdown's first step.
    Countdowns::Destroy(sweep_);
    SetFadeSize(from);
    sweep_ = Countdowns::Float(
                 this, [this](float v) { SetFadeSize(v); }, from, to, kSweepTime)
                 ->SetOverrideTimeScale(true)
                 ->SetEasing(Easing::_3_Cubic_Default)
                 ->SetInOut(Easing::Out);
}

void MenuScreenController::SetSet(std::vector<Ref<UIButtonController>>& set, bool active, bool enabled) {
    for (auto& b : set) {
        if (!b) continue;
        b->gameObject->SetActive(active);
        if (enabled)
            b->EnableAndAlpha();
        else
            b->Disable();
    }
}

void MenuScreenController::ShowUI_Start_Extra() {
    currentMenu = Menu::Menu;
    // A change still pending would run its middle during the show and fade the main buttons in
    // again from alpha 0.
    Countdowns::Destroy(change_);
    // Completion is scheduled below at 0.9 s instead of automatically. With a standard cubic
    // ease-out the size is then about 4 × 0.55³ = 0.67, so the screen is roughly five sixths open
    // when the buttons come alive.
    autoShowUIComplete_EnableButtons = false;
    SetSet(menuButtons, true, true);
    SetSet(continueButtons, false, false);
    SweepFade(kClosedSize, 0);
    ScheduleShowComplete(kShowButtonsTime);
}

void MenuScreenController::HideUI_Start_Extra() {
    autoHideUIComplete_Send = false;
    // Without this, a pending swap could activate and fade in a set while the menu is closing.
    Countdowns::Destroy(change_);
    SweepFade(0, kClosedSize);
    // The hand-over comes at 0.7 s, well before the 2 s sweep ends; the ease-out has covered most
    // of the screen by then.
    ScheduleHideComplete(kHideHandOverTime);
}

void MenuScreenController::ShowUI_EnableExtraButtons() {
    if (currentMenu == Menu::Menu) {
        SetSet(menuButtons, true, true);
        return;
    }
    // Mission was tapped while the menu was still opening: the continue set, once swapped in, takes
    // input now (one still to come is enabled by the swap itself).
    for (auto& b : continueButtons)
        if (b && b->gameObject->activeSelf()) b->Enable();
}

void MenuScreenController::HideUI_DisableExtraButtons() {
    for (auto& b : menuButtons)
        if (b) b->Disable();
    for (auto& b : continueButtons)
        if (b) b->Disable();
}

void MenuScreenController::ShowUI_ChangingSameScreen() {
    ChangeMenu(Menu::Menu);
}

void MenuScreenController::ChangeMenu(Menu menu) {
    if (menu == currentMenu) return;
    // The outgoing set has to be picked before currentMenu changes below.
    auto& outgoing = currentMenu == Menu::Menu ? menuButtons : continueButtons;
    for (auto& b : outgoing)
        if (b) {
            b->Disable();
            FadeButtonSmooth::Fade(b.get(), 0, kChangeHalfTime)->SetOverrideTimeScale(true);
        }
    // Setting the target now makes a repeated request return early, and the middle reads its
    // direction from here. Going to Continue, the main set fades until 0.2 s, the sets swap, and
    // the continue set is full at 0.4 s. A return to Menu at 0.1 s restarts the wait, and the
    // middle at 0.3 s brings the main set back.
    currentMenu = menu;
    Countdowns::Destroy(change_);
    change_ = Countdowns::Function(
                  this, [this] { Change_AnimationMiddle(); }, kChangeHalfTime)
                  ->SetOverrideTimeScale(true)
                  ->SetCountdownName("change");
}

void MenuScreenController::Change_AnimationMiddle() {
    bool toContinue = currentMenu == Menu::Continue;
    auto& outgoing = toContinue ? menuButtons : continueButtons;
    auto& incoming = toContinue ? continueButtons : menuButtons;
    for (auto& b : outgoing)
        if (b) {
            b->Disable();
            b->gameObject->SetActive(false);
        }
    for (auto& b : incoming) {
        if (!b) continue;
        b->gameObject->SetActive(true);
        // The alpha is zeroed first so the fade starts from transparent, whatever the set's last
        // use left.
        b->SetAlpha(0);
        FadeButtonSmooth::Fade(b.get(), 1, kChangeHalfTime)->SetOverrideTimeScale(true);
        // Only a menu that takes input gets live buttons; a hiding or covered one stays off.
        if (isButtonsEnabled) b->Enable();
    }
}

void MenuScreenController::UI_BackButton() {
    if (currentMenu == Menu::Continue) {
        // The cancel button's path, so the game controller's state follows the menu.
        if (GameController* gc = GameController::Current())
            gc->OnClickCancel_ContinuePopUpScreen();
        else
            ChangeMenu(Menu::Menu);
        return;
    }
    // Reached from the main set only; back on the continue set has returned above.
    Application::Quit();
}

void MenuScreenController::OnClickMission() {
    if (GameController* gc = GameController::Current()) gc->OnClickMission_MenuScreen();
}

void MenuScreenController::OnClickSurvival() {
    if (GameController* gc = GameController::Current()) gc->OnClickSurvival_MenuScreen();
}

void MenuScreenController::OnClickOption() {
    if (GameController* gc = GameController::Current()) gc->OnClickOption_MenuScreen();
}

void MenuScreenController::OnClickLeaderboard() {
    if (GameController* gc = GameController::Current()) gc->OnClickLeaderboard_MenuScreen();
}

void ContinuePopUpScreenController::OnClickContinue() {
    if (GameController* gc = GameController::Current()) gc->OnClickContinue_ContinuePopUpScreen();
}

void ContinuePopUpScreenController::OnClickNewGame() {
    if (GameController* gc = GameController::Current()) gc->OnClickNewGame_ContinuePopUpScreen();
}

void ContinuePopUpScreenController::OnClickCancel() {
    if (GameController* gc = GameController::Current()) gc->OnClickCancel_ContinuePopUpScreen();
}
