#pragma once

#include "platform/Object.h"
#include "ui/BaseScreenController.h"
#include "ui/UIButtonController.h"

class SliderController;

// The options pop-up: music and sound volume, the control scheme, the language, whether analytics events
// are kept in a local file, and a rating button.
class OptionScreenController : public BaseScreenController {
  public:
    Ref<SliderController> musicSlider;
    Ref<SliderController> soundSlider;
    RadioButtonGroup controlGroup;
    RadioButtonGroup languageGroup;
    RadioButtonGroup analyticsFileGroup;  // off, on

    void OnClickOk();
    void OnClickChangeTouch(int id);
    void OnClickLanguage(int id);
    void OnClickRate();
    void OnClickAnalyticsFile(bool allowed);
    // Shows choice `id` of a group as selected.
    void SwitchControlGoup(int id) { controlGroup.Switch(id); }
    void SwitchLanguageGroup(int id) { languageGroup.Switch(id); }

    void Start() override;
    void UI_BackButton() override { OnClickOk(); }

  protected:
    // The choices shown follow the stored settings on every show.
    void ShowUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_DisableExtraButtons() override;
};

// Shown while play is paused.
class PauseScreenController : public BaseScreenController {
  public:
    void OnClickResume();
    void OnClickOption();
    void OnClickMenu();
    void UI_BackButton() override { OnClickResume(); }
};

// A yes-or-no question the game does not ask yet: both answers do nothing.
class ConfirmScreenController : public BaseScreenController {
  public:
    void OnClickQuit() {}
    void OnClickCancel() {}
};
