#pragma once

#include <string>

#include "platform/Object.h"
#include "platform/input/InputBindings.h"
#include "ui/BaseScreenController.h"
#include "ui/UIButtonController.h"

class LocalizedText;

// The keys-and-buttons page of the options, a pop-up in the options pop-up's place: one row per action
// with the keys that do it and the gamepad buttons that do it. Choosing either waits for the next key
// (or button) pressed and binds it to that action alone; one that does something else already is
// refused with a message naming what it does; Escape or Start cancels (they always pause and can't be
// bound). Each change is stored and applies at once; DEFAULTS brings back the game's own keys.
class BindingsScreenController : public BaseScreenController {
public:
    struct Row {
        Ref<UIButtonController> key, pad;
    };
    Row rows[kInputActionCount];
    // What the page says: what to press, or why a press was refused.
    Ref<LocalizedText> message;

    // Waits for a key (or a gamepad button) for `action`.
    void OnClickKey(int action);
    void OnClickPad(int action);
    void OnClickDefaults();
    void OnClickBack();
    void UI_BackButton() override { OnClickBack(); }
    void Update() override;

    // How a key or button is written on the page: "LEFT / A", "LB", "-" for none.
    static std::string KeysText(const std::vector<KeyCode>& keys);
    static std::string PadsText(const std::vector<PadButton>& pads);
    // The translation key of an action's name ("STEER LEFT").
    static const char* ActionKey(InputAction action);

protected:
    void ShowUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_DisableExtraButtons() override;

private:
    void Capture(int action, bool pad);
    // Writes every row's keys and buttons and lights the one waiting for a press.
    void Refresh();
    void Say(const std::string& key, const std::string& suffix = "");
    int waitingAction_ = -1;
    bool waitingPad_ = false;
};
