/*
 * Changes of screen run in two steps here: a request stores its target in nextScreen or
 * nextPopupScreen and starts the outgoing screen's hide, and CurrentScreen_HideUI_Send finishes
 * the change when that hide is reported as ended. With nothing to hide, the target is shown at
 * once. The OnUI operations of the derived class sit on top of this: they pick a screen, log a
 * missing one, and start music where the screen calls for it. The waiting slots hold one target
 * each, so a newer request replaces an older one.
 */
#include "ui/UIController.h"

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "ui/AccessibilityScreenController.h"
#include "ui/BaseScreenController.h"
#include "ui/BindingsScreenController.h"
#include "ui/BriefingScreenController.h"
#include "ui/InGameScreenController.h"
#include "ui/LeaderboardScreenController.h"
#include "ui/MenuScreenController.h"
#include "ui/OptionScreenControllers.h"
#include "ui/ResultScreenControllers.h"
#include "ui/ShopScreenController.h"

// ---- Choreography ----

void BaseUIController::ChangeScreen(BaseScreenController* next, const std::string& parameter) {
    if (!next) return;
    // Set before any path below can start the show, so the screen finds it in place. The default
    // empty string also clears what an earlier change left there.
    next->parameter = parameter;
    if (currentPopUpScreen) {
        // The full screen's own hide waits until the pop-up has gone; CurrentScreen_HideUI_Send
        // then finds the target here.
        nextScreen = next;
        currentPopUpScreen->HideUI_Start();
        // Only the screen that stays gets its buttons back; one about to be replaced keeps them off.
        if (currentScreen && currentScreen == next) currentScreen->EnableButtons();
        return;
    }
    if (!currentScreen) {
        currentScreen = next;
        next->ShowUI_Start();
        return;
    }
    // A screen already on its way out does not count as the same screen: it goes through
    // nextScreen below and is shown again once its hide has ended.
    if (next == currentScreen && !currentScreen->isHiding()) {
        nextScreen = nullptr;
        currentScreen->ShowUI_ChangingSameScreen();
        return;
    }
    nextScreen = next;
    currentScreen->HideUI_Start();
}

void BaseUIController::PopUpScreen(BaseScreenController* nextPopUp) {
    if (!nextPopUp) return;
    if (currentPopUpScreen) {
        nextPopupScreen = nextPopUp;
        currentPopUpScreen->HideUI_Start();
        // The screen below may have got its buttons back while the present pop-up hides (a resume);
        // the pop-up that follows covers it again.
        if (currentScreen) currentScreen->DisableButtons();
        return;
    }
    currentPopUpScreen = nextPopUp;
    nextPopUp->ShowUI_Start();
    if (currentScreen) currentScreen->DisableButtons();
}

void BaseUIController::ClosePopUp(BaseScreenController* popUp) {
    // A pop-up already hiding is left alone, which also keeps the pop-up waiting behind it:
    // clearing nextPopupScreen at that point would lose the one to follow.
    if (!popUp || popUp != currentPopUpScreen || popUp->isHiding()) return;
    nextPopupScreen = nullptr;
    popUp->HideUI_Start();
}

void BaseUIController::CurrentScreen_HideUI_Send(BaseScreenController* hiding) {
    if (hiding && hiding == currentPopUpScreen) {
        // A waiting pop-up goes ahead of a waiting full screen. nextScreen stays set meanwhile and
        // is looked at when a pop-up ends with none behind it.
        if (nextPopupScreen) {
            currentPopUpScreen = nextPopupScreen;
            nextPopupScreen = nullptr;
            currentPopUpScreen->ShowUI_Start();
            return;
        }
        currentPopUpScreen = nullptr;
        // Second half of a ChangeScreen made under a pop-up. The full screen starts hiding now,
        // and its own report comes back to this method and reaches the last block. With no full
        // screen there is no hide to wait for, so the call with nullptr matches the empty
        // currentScreen and promotes nextScreen directly.
        if (nextScreen && currentScreen != nextScreen) {
            if (currentScreen)
                currentScreen->HideUI_Start();
            else
                CurrentScreen_HideUI_Send(nullptr);
        } else {
            // No other screen is wanted, so the one below takes input again. This covers a plain
            // close and a change to the screen already there.
            nextScreen = nullptr;
            if (currentScreen) currentScreen->EnableButtons();
        }
        return;
    }
    // A report from a screen that is neither the pop-up nor the full screen changes nothing. When
    // nothing waits, currentScreen becomes null and the next ChangeScreen shows its target at
    // once.
    if (hiding == currentScreen) {
        currentScreen = nextScreen;
        nextScreen = nullptr;
        if (currentScreen) currentScreen->ShowUI_Start();
    }
}

bool BaseUIController::IsCovered(const BaseScreenController* screen) const {
    return screen && screen == currentScreen && currentPopUpScreen != nullptr;
}

void BaseUIController::ManualStart() {
    if (!blackScreen) return;
    blackScreen->gameObject->SetActive(true);
    blackScreen->ShowUI_Start();
}

void BaseUIController::ShowBlackScreen() {
    if (blackScreen) blackScreen->ShowUI_Start();
}

void BaseUIController::HideBlackScreen() {
    if (blackScreen) blackScreen->HideUI_Start();
}

void BaseUIController::Update() {
    // The back key only goes back, so a press carried over from the screen before does no harm.
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // Only the top screen is asked, so a pop-up keeps the key from the screen under it.
    if (BaseScreenController* top = TopScreen()) top->TryPress_BackButton();
}

// ---- The game's screens ----

BaseScreenController* UIController::Screen(BaseScreenController* screen, const char* name) {
    // The null is passed on: ChangeScreen and PopUpScreen return on it, so a missing screen costs
    // a log line and the present screen stays.
    if (!screen) Log::Line(std::string("Can't find screen: ") + name);
    return screen;
}

void UIController::OnUIMenu() {
    ChangeScreen(Screen(menuScreen, "menu"));
    PlayMenuMusic();
}

void UIController::OnUIContinuePopUp() {
    // Continue is a page of the menu screen, so no pop-up is opened and the screen slots stay as
    // they are.
    if (menuScreen)
        menuScreen->ChangeMenu(MenuScreenController::Menu::Continue);
    else
        Screen(nullptr, "menu");
}

void UIController::OnUITutorial() {
    // The same screen serves OnUIInGame, which passes no parameter and leaves the music alone.
    ChangeScreen(Screen(inGameScreen, "in-game"), "Tutorial");
    PlayInGameMusic();
}

void UIController::OnUIShop() {
    ChangeScreen(Screen(shopScreen, "shop"));
    PlayMenuMusic();
}

void UIController::OnUIShopWarning() {
    PopUpScreen(Screen(shopWarningScreen, "shop warning"));
}

void UIController::OnUIBriefing() {
    ChangeScreen(Screen(briefingScreen, "briefing"));
    PlayMenuMusic();
}

void UIController::OnUIInGame() {
    ChangeScreen(Screen(inGameScreen, "in-game"));
}
void UIController::OnUIPause() {
    PopUpScreen(Screen(pauseScreen, "pause"));
}
void UIController::OnUIOption() {
    PopUpScreen(Screen(optionScreen, "options"));
}
void UIController::OnUIAccessibility() {
    PopUpScreen(Screen(accessibilityScreen, "accessibility"));
}
void UIController::OnUIBindings() {
    PopUpScreen(Screen(bindingsScreen, "keys and buttons"));
}
void UIController::OnUIGameOver() {
    PopUpScreen(Screen(gameOverScreen, "game over"));
}
void UIController::OnUIFinishLevel() {
    PopUpScreen(Screen(finishLevelScreen, "level finished"));
}
void UIController::OnUIRating() {
    PopUpScreen(Screen(ratingScreen, "rating"));
}
void UIController::OnUIEnd() {
    ChangeScreen(Screen(endScreen, "end"));
}

void UIController::OnUILeaderboard() {
    if (!Screen(leaderboardScreen, "leaderboard")) return;
    // Each condition matters: a menu that is hiding, covered by a pop-up or on its Continue page
    // refuses the scores.
    bool menuUp = menuScreen && currentScreen == menuScreen && !menuScreen->isHiding() &&
                  !currentPopUpScreen && menuScreen->currentMenu == MenuScreenController::Menu::Menu;
    if (!menuUp) {
        Log::Line("The best scores open only over the menu");
        return;
    }
    PopUpScreen(leaderboardScreen);
}

void UIController::OnUICloseLeaderboard() {
    ClosePopUp(leaderboardScreen);
}
void UIController::OnUICloseRating() {
    ClosePopUp(ratingScreen);
}

void UIController::OnUIConfirm(const std::string& questionKey, const std::string& quitKey,
                               std::function<void()> onQuit, std::function<void()> onCancel) {
    if (!Screen(confirmScreen, "confirmation")) return;
    // The question and its callbacks go in before the pop-up is asked for, because PopUpScreen may
    // start showing it immediately.
    confirmScreen->Ask(questionKey, quitKey, std::move(onQuit), std::move(onCancel));
    PopUpScreen(confirmScreen);
}

void UIController::OnClickQuitConfirm() {
    // Being the current pop-up is not enough, since it stays current while it hides;
    // isButtonsEnabled must hold as well.
    if (confirmScreen && currentPopUpScreen == confirmScreen && confirmScreen->isButtonsEnabled)
        confirmScreen->OnClickQuit();
}

void UIController::OnClickCancelConfirm() {
    if (confirmScreen && currentPopUpScreen == confirmScreen && confirmScreen->isButtonsEnabled)
        confirmScreen->OnClickCancel();
}

void UIController::PlayMenuMusic() {
    if (AudioManager* audio = AudioManager::instance; audio && MyAudio::instance)
        audio->PlayMusic(MyAudio::instance->menu.get());
}

void UIController::PlayInGameMusic() {
    if (AudioManager* audio = AudioManager::instance; audio && MyAudio::instance)
        audio->PlayMusic(MyAudio::instance->inGame.get());
}

void UIController::ShowControlScheme() {
    if (optionScreen) optionScreen->ShowControlScheme();
}
