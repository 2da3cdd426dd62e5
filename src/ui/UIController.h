#pragma once

#include <functional>
#include <string>
#include "core/MyBehaviour.h"
#include "core/ScreenFlow.h"

#include "platform/Object.h"

class BaseScreenController;
class MenuScreenController;
class ContinuePopUpScreenController;
class BriefingScreenController;
class InGameScreenController;
class PauseScreenController;
class OptionScreenController;
class ShopScreenController;
class ShopWarningScreenController;
class GameOverScreenController;
class FinishLevelScreenController;
class RatingScreenController;
class EndScreenController;
class LeaderboardScreenController;
class ConfirmScreenController;
class AccessibilityScreenController;
class BindingsScreenController;

// Keeps one full screen and at most one pop-up above it, and changes them in a fixed order: the
// outgoing screen hides first (its buttons off at once), and the incoming one starts showing only when
// that has finished. Also passes the back key (Escape, a gamepad's B, a phone's back button) to the
// screen on top.
class BaseUIController : public MyBehaviour {
public:
    static inline BaseUIController* instance = nullptr;

    // The backdrop behind the menu screens, hidden during play.
    BaseScreenController* blackScreen = nullptr;
    BaseScreenController* currentScreen = nullptr;
    BaseScreenController* currentPopUpScreen = nullptr;
    BaseScreenController* nextScreen = nullptr;
    BaseScreenController* nextPopupScreen = nullptr;

    // Makes `next` the full screen; `parameter` is handed to it (empty: none).
    void ChangeScreen(BaseScreenController* next, const std::string& parameter = "");
    // Shows a pop-up above the current screen (after the present pop-up has hidden, when there is one).
    void PopUpScreen(BaseScreenController* nextPopUp);
    // Hides `popUp` when it is the pop-up on show; the full screen under it gets its buttons back once it
    // has gone. For pop-ups the game controller's states know nothing of.
    void ClosePopUp(BaseScreenController* popUp);
    // A screen's hide sequence has ended.
    void CurrentScreen_HideUI_Send(BaseScreenController* hidingScreen);
    // Shows the black backdrop (called once by the game controller's start-up).
    virtual void ManualStart();
    void ShowBlackScreen();
    void HideBlackScreen();
    // Whether a pop-up lies over this full screen (its buttons stay off meanwhile).
    bool IsCovered(const BaseScreenController* screen) const;
    // The screen that takes input now: the pop-up when there is one, else the full screen.
    BaseScreenController* TopScreen() const {
        return currentPopUpScreen ? currentPopUpScreen : currentScreen;
    }

    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

// The game's screens, one reference each, set in the scene; the game controller asks for them through
// the OnUI… operations on every change of its state.
class UIController : public BaseUIController, public ScreenFlow {
public:
    // The screens of the running scene, or none.
    static UIController* Current() { return static_cast<UIController*>(instance); }
    MenuScreenController* menuScreen = nullptr;
    ContinuePopUpScreenController* continuePopUpScreen = nullptr;
    ShopScreenController* shopScreen = nullptr;
    ShopWarningScreenController* shopWarningScreen = nullptr;
    BriefingScreenController* briefingScreen = nullptr;
    InGameScreenController* inGameScreen = nullptr;
    PauseScreenController* pauseScreen = nullptr;
    OptionScreenController* optionScreen = nullptr;
    GameOverScreenController* gameOverScreen = nullptr;
    FinishLevelScreenController* finishLevelScreen = nullptr;
    RatingScreenController* ratingScreen = nullptr;
    EndScreenController* endScreen = nullptr;
    LeaderboardScreenController* leaderboardScreen = nullptr;
    ConfirmScreenController* confirmScreen = nullptr;
    AccessibilityScreenController* accessibilityScreen = nullptr;
    BindingsScreenController* bindingsScreen = nullptr;

    // The menu, shop and briefing play the menu music; the tutorial the in-game music.
    void OnUIMenu() override;
    void OnUIContinuePopUp() override;
    void OnUITutorial() override;
    void OnUIShop() override;
    void OnUIShopWarning() override;
    void OnUIBriefing() override;
    void OnUIInGame() override;
    void OnUIPause() override;
    void OnUIOption() override;
    // The accessibility page, in the place of the options pop-up (and back), whatever state the game is in.
    void OnUIAccessibility() override;
    // The keys-and-buttons page, in the place of the options pop-up (and back), as the accessibility page.
    void OnUIBindings() override;
    void OnUIGameOver() override;
    void OnUIFinishLevel() override;
    // The rating pop-up over the shop; closing it gives the shop its buttons back.
    void OnUIRating() override;
    void OnUICloseRating() override;
    void OnUIEnd() override;
    // The best scores, over the menu while it takes input (the main set on show); refused elsewhere.
    void OnUILeaderboard();
    void OnUICloseLeaderboard() override;
    // A yes-or-no question over the screen on show (see ConfirmScreenController::Ask).
    void OnUIConfirm(const std::string& questionKey, const std::string& quitKey, std::function<void()> onQuit,
                     std::function<void()> onCancel = {}) override;
    // Presses an answer of the confirmation pop-up when it is on show and takes input.
    void OnClickQuitConfirm() override;
    void OnClickCancelConfirm() override;

    bool CanConfirm() const override { return confirmScreen != nullptr; }
    void ShowControlScheme() override;
    void ManualStart() override { BaseUIController::ManualStart(); }
    void Awake() override {
        BaseUIController::Awake();
        ScreenFlow::current = this;
    }
    void OnDestroy() override {
        if (ScreenFlow::current == this) ScreenFlow::current = nullptr;
        BaseUIController::OnDestroy();
    }

private:
    void PlayMenuMusic();
    void PlayInGameMusic();
    // The screen, or none after a log line naming the missing one.
    BaseScreenController* Screen(BaseScreenController* screen, const char* name);
};
