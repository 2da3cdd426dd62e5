#pragma once

#include <functional>
#include <string>

// The screens as the game's flow drives them: the screen (or pop-up) of each state it enters, the
// yes-or-no question and the options' control-scheme line. Declared here, below the screens, and
// implemented by the screens' controller, which registers itself as `current` when it is created.
class ScreenFlow {
public:
    // The screens of the running scene, or none.
    static inline ScreenFlow* current = nullptr;

    // Shows the black backdrop (called once by the game controller's start-up).
    virtual void ManualStart() = 0;
    virtual void OnUIMenu() = 0;
    virtual void OnUIContinuePopUp() = 0;
    virtual void OnUITutorial() = 0;
    virtual void OnUIShop() = 0;
    virtual void OnUIShopWarning() = 0;
    virtual void OnUIBriefing() = 0;
    virtual void OnUIInGame() = 0;
    virtual void OnUIPause() = 0;
    virtual void OnUIOption() = 0;
    virtual void OnUIAccessibility() = 0;
    virtual void OnUIBindings() = 0;
    virtual void OnUIGameOver() = 0;
    virtual void OnUIFinishLevel() = 0;
    virtual void OnUIRating() = 0;
    virtual void OnUICloseRating() = 0;
    virtual void OnUIEnd() = 0;
    virtual void OnUICloseLeaderboard() = 0;
    // Whether a yes-or-no question can be asked (the scene has the pop-up for it).
    virtual bool CanConfirm() const = 0;
    virtual void OnUIConfirm(const std::string& questionKey, const std::string& quitKey,
                             std::function<void()> onQuit, std::function<void()> onCancel = {}) = 0;
    virtual void OnClickQuitConfirm() = 0;
    virtual void OnClickCancelConfirm() = 0;
    // The options' line naming the control scheme now in use, brought up to date.
    virtual void ShowControlScheme() = 0;

protected:
    ~ScreenFlow() = default;
};
