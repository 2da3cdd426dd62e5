#pragma once

#include "ui/BaseScreenController.h"
#include "ui/UIButtonController.h"

// The accessibility page of the options, a pop-up opened from the options pop-up: how much the camera
// shakes, how bright the full-screen flashes are, how fast the game runs, whether the gun fires on by itself
// and how large the screens and the HUD are. Each choice is stored at once and applies to the next shake or
// flash; the size at once. Back (and the back key) returns to the options pop-up.
class AccessibilityScreenController : public BaseScreenController {
public:
    // Choice i is the level i: off, reduced, full.
    RadioButtonGroup shakeGroup;
    RadioButtonGroup flashGroup;
    // Choice i is the game speed Config::kGameSpeeds[i].
    RadioButtonGroup speedGroup;
    // Off, on: the auto-fire assist.
    RadioButtonGroup autoFireGroup;
    // Choice i is the UI scale Config::kUIScales[i].
    RadioButtonGroup uiScaleGroup;
    // Choice i is the colour-blind mode i (ThreatPalette::Mode).
    RadioButtonGroup colourBlindGroup;

    void OnClickShake(int level);
    void OnClickFlash(int level);
    void OnClickSpeed(int choice);
    void OnClickAutoFire(bool on);
    void OnClickUIScale(int choice);
    // Stores the mode and redraws the threats in its palette at once.
    void OnClickColourBlind(int mode);
    void OnClickBack();
    void UI_BackButton() override { OnClickBack(); }

protected:
    // The choices shown follow the stored settings on every show.
    void ShowUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_DisableExtraButtons() override;
};
