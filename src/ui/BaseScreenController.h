#pragma once

#include <string>
#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Object.h"
#include "platform/input/KeyCode.h"
#include "toolkit/CountdownGroup.h"

class Countdown;
class UIButtonController;

// Base of every screen. A screen is shown and hidden in a fixed choreography driven by the UI
// controller: showing asks the UI view named after the screen to fade in and enables the buttons a
// moment later; hiding disables the buttons at once and, when its fade-out time has passed, fades the
// view out and tells the UI controller, which then shows whatever comes next. Subclasses hook in through
// the virtual steps. All timing here ignores the game's time scale, so screens work while play is paused.
class BaseScreenController : public MyBehaviour {
public:
    // Seconds of the screen's fades; the hide hand-over waits fadeOutDelay + fadeOutDuration - 0.05.
    struct UIEConfig {
        float fadeInDelay = 0;
        float fadeInDuration = 0.3f;
        float fadeOutDelay = 0;
        float fadeOutDuration = 0.3f;
    };
    enum class Phase { Hidden, Showing, Shown, Hiding };

    static constexpr float kShowCompleteTime = 0.25f;
    static constexpr float kHideHandOverLead = 0.05f;
    // The UI package's category for every screen.
    static constexpr const char* kCategory = "Uncategorized";

    UIEConfig uIEConfig;
    std::vector<Ref<UIButtonController>> defaultButtons;
    bool isButtonsEnabled = false;
    // Set by the UI controller on every change to this screen (empty: none).
    std::string parameter;
    CountdownGroup countdownGroup;
    CountdownGroup countdownCompleteGroup;
    // Arrow keys and Enter work the screen's buttons through the focus ring (off where the arrows play).
    bool usesKeyboardFocus = true;

    // The screen's element name in the UI package: its object's name without the first six characters.
    std::string ElementName() const;
    Phase phase() const { return phase_; }
    bool isHiding() const { return phase_ == Phase::Hiding; }

    void ShowUI_Start();
    void HideUI_Start();
    void EnableButtons();
    void DisableButtons();
    // `key` went down this frame and is this screen's: its buttons are on and the key's run of presses
    // (Input::KeyRunStart) began after they came on. So the key that closed or opened a screen, or one
    // hammered for play as the screen came up (Space for a bomb as the last life went), is not taken by
    // the screen that follows until it has been let be for a moment.
    bool TakesKeyDown(KeyCode key) const;
    // Asked for while already current: the base only enables the buttons again.
    virtual void ShowUI_ChangingSameScreen();
    void TryPress_BackButton();
    // The screen's back-key action (none in the base).
    virtual void UI_BackButton() {}

    void Awake() override;

protected:
    virtual void ShowUI_Start_Extra() {}
    virtual void ShowUI_ToComplete();
    virtual void ShowUI_Complete_Extra() {}
    virtual void ShowUI_EnableExtraButtons() {}
    virtual void HideUI_Start_Extra() {}
    virtual void HideUI_ToComplete();
    virtual void HideUI_Complete_Extra() {}
    virtual void HideUI_DisableExtraButtons() {}

    // Ends the show after `delay` seconds (the base uses 0.25 s); a hide that starts first cancels it.
    void ScheduleShowComplete(float delay);
    // Ends the hide after `delay` seconds: HideUI_Complete, then HideUI_Send.
    void ScheduleHideComplete(float delay);
    void ShowUI_Complete();
    void HideUI_Complete();
    void HideUI_Send();

    bool autoShowUIComplete_EnableButtons = true;
    bool autoHideUIComplete_Send = true;

private:
    void SetDefaultButtons(bool enable);
    Phase phase_ = Phase::Hidden;
    double buttonsOnAt_ = 0;  // unscaled time of the last EnableButtons
    bool awoken_ = false;
    Ref<Countdown> showCompleteCountdown_;
    Ref<Countdown> hideCompleteCountdown_;
};
