#pragma once

#include "ui/BaseScreenController.h"
#include "ui/UIButtonController.h"

// The accessibility page of the options, a pop-up opened from the options pop-up: how much the camera
// shakes and how bright the full-screen flashes are. Each choice is stored at once and applies to the
// next shake or flash. Back (and the back key) returns to the options pop-up.
class AccessibilityScreenController : public BaseScreenController {
  public:
    // Choice i is the level i: off, reduced, full.
    RadioButtonGroup shakeGroup;
    RadioButtonGroup flashGroup;

    void OnClickShake(int level);
    void OnClickFlash(int level);
    void OnClickBack();
    void UI_BackButton() override { OnClickBack(); }

  protected:
    // The choices shown follow the stored settings on every show.
    void ShowUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_DisableExtraButtons() override;
};
