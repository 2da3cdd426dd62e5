#pragma once

#include <vector>

#include "platform/Object.h"
#include "ui/BaseScreenController.h"

class Image;

// The main menu: the main button set (mission, survival, options, best scores) and, in its place when a
// campaign can be continued, the continue set (continue, new game, cancel). Its show and hide are its own: a
// sweep of the full-screen transition image uncovers the menu over 2 s, and the buttons come alive when the
// sweep has mostly opened; hiding sweeps it closed again before the next screen shows.
class MenuScreenController : public BaseScreenController {
public:
    enum class Menu { Menu = 0, Continue = 1 };

    // Unscaled seconds of the menu's own animation.
    static constexpr float kSweepTime = 2.0f;
    static constexpr float kShowButtonsTime = 0.9f;
    static constexpr float kHideHandOverTime = 0.7f;
    static constexpr float kChangeHalfTime = 0.2f;
    // The transition's "size": 4 covers the screen, 0 leaves it open.
    static constexpr float kClosedSize = 4;

    Ref<Image> scannerImg;
    Ref<Image> fadeImage;
    std::vector<Ref<UIButtonController>> menuButtons;
    std::vector<Ref<UIButtonController>> continueButtons;
    Menu currentMenu = Menu::Menu;

    void OnClickMission();
    void OnClickSurvival();
    void OnClickOption();
    void OnClickLeaderboard();
    void ChangeMenu(Menu menu);
    // The middle of the change: the sets swap.
    void Change_AnimationMiddle();
    // The transition image's size 0..4 (its sweep covers size / 4 of the screen).
    void SetFadeSize(float size);
    float fadeSize() const { return fadeSize_; }

    void Start() override;
    void UI_BackButton() override;
    void ShowUI_ChangingSameScreen() override;

protected:
    void ShowUI_Start_Extra() override;
    void HideUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_DisableExtraButtons() override;

private:
    void SweepFade(float from, float to);
    void SetSet(std::vector<Ref<UIButtonController>>& set, bool active, bool enabled);
    Ref<Countdown> sweep_;
    Ref<Countdown> change_;
    float fadeSize_ = 0;
};

// The continue choice, carried by the menu's continue set.
class ContinuePopUpScreenController : public BaseScreenController {
public:
    void OnClickContinue();
    void OnClickNewGame();
    void OnClickCancel();
};
