#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Button;
class Image;
class Text;

// Wraps one button of a screen: input on and off together (hit-testing of its target graphic and the
// button's own interactable flag), one alpha for the whole button (its images and its label), and an
// optional two-state switch look. A button takes no input from its creation until its screen enables it.
class UIButtonController : public MyBehaviour {
public:
    // One image of the button with its authored alpha and colour.
    struct ButtonImage {
        float baseAlpha = 1;
        Color color{1, 1, 1, 1};
        Ref<Image> image;
    };

    Ref<Text> text;  // none for image-only buttons
    bool isSwitch = false;
    Ref<Image> onState, offState;
    Ref<Button> uiButton;
    std::vector<ButtonImage> buttonImages;
    float alpha = 1;
    float buttonAlpha = 1;
    float textAlpha = 1;
    bool isEnabled = false;

    // Lists every UI image under the button with its current alpha and colour (done by the builders once
    // the button's pictures are in place; images already listed keep their entry).
    void CollectImages();

    void Enable();
    void Disable();
    void EnableAndAlpha();
    void DisableAndAlpha();
    // Every image and the label at alpha 0 directly (the factors are kept) and the button made
    // non-interactable; hit-testing and isEnabled stay as they are.
    void AlphaZeroAndDisable();
    void SetAlpha(float value);
    void SetButtonAlpha(float value);
    void SetTextAlpha(float value);
    void CheckAlpha();
    void Switch(bool on);
    // Every listed image gets its authored r, g, b back, keeping its current alpha.
    void ChechColor();

    // The button can be pressed now: enabled, shown, visible and not blocked by its screen's fade.
    bool IsPressable() const;
    // Presses the button as a click would (keyboard and gamepad); answers whether it was pressable.
    bool Press();

    void Awake() override;

private:
    void UpdateImagesAlpha();
    void UpdateTextAlpha();
    void SetHitTesting(bool on);
    bool awoken_ = false;
};

// A button whose label names a background picture set: a click shows that set.
class SetSpriteIdButton : public UIButtonController {
public:
    void OnClick();
};

// Several switch buttons of which one shows as selected.
struct RadioButtonGroup {
    std::vector<Ref<UIButtonController>> buttons;

    // Every button off, then button `id` on (an id out of range leaves all off, after a log line).
    void Switch(int id);
    void Enable();
    void Disable();
};
