#pragma once

#include <functional>
#include <string>

#include "platform/Object.h"
#include "ui/BaseScreenController.h"
#include "ui/UIButtonController.h"

class LocalizedText;
class SliderController;

// The options pop-up: music and sound volume, the control scheme, the language, whether analytics events
// are kept in a local file, and a rating button.
class OptionScreenController : public BaseScreenController {
public:
    Ref<SliderController> musicSlider;
    Ref<SliderController> soundSlider;
    // Choice 0 leaves the scheme to the device in use; choices 1..4 are the schemes.
    RadioButtonGroup controlGroup;
    // One line naming the controls of the scheme in use on the device in use.
    Ref<LocalizedText> controlsHelp;
    RadioButtonGroup languageGroup;
    RadioButtonGroup analyticsFileGroup;  // off, on

    void OnClickOk();
    void OnClickChangeTouch(int id);
    void OnClickLanguage(int id);
    void OnClickRate();
    void OnClickAnalyticsFile(bool allowed);
    // Opens the accessibility page in the place of this pop-up.
    void OnClickAccessibility();
    // Opens the keys-and-buttons page in the place of this pop-up.
    void OnClickBindings();
    // Marks the player's scheme (or the automatic choice) and names the controls in use.
    void ShowControlScheme();
    void SwitchLanguageGroup(int id) { languageGroup.Switch(id); }

    void Start() override;
    // Follows a change of device while shown.
    void Update() override;
    void UI_BackButton() override { OnClickOk(); }

private:
    const char* shownHelp_ = nullptr;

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

// A yes-or-no question over the current screen. The question and the confirming button's label are
// localisation keys (they follow a language switch); each answer closes the pop-up, then runs its action
// once. The back key cancels.
class ConfirmScreenController : public BaseScreenController {
public:
    Ref<LocalizedText> question;
    Ref<LocalizedText> quitLabel;

    // Sets what the next show asks; an empty action does nothing beyond closing the pop-up.
    void Ask(const std::string& questionKey, const std::string& quitKey, std::function<void()> onQuit,
             std::function<void()> onCancel = {});
    void OnClickQuit();
    void OnClickCancel();
    void UI_BackButton() override { OnClickCancel(); }

private:
    // Closes the pop-up and runs `action` once (the answers are dropped first, so a second press does
    // nothing).
    void Answer(std::function<void()>& action);
    std::function<void()> onQuit_, onCancel_;
};
