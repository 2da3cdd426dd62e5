#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Image;
class UIButtonController;

// Lets the screens be played with a keyboard or a gamepad: the arrow keys (or the d-pad or left stick) move a
// focus ring between the pressable buttons of the screen on top, Enter (or A) presses the focused one. The
// ring shows once a key has been used (left and right adjust a focused slider) and hides again at the next
// touch. Screens that use the arrows for play (the in-game screen) turn it off and take their own keys.
class KeyboardFocus : public MyBehaviour {
public:
    Ref<Image> ring;
    // How far left and right move a focused slider.
    static constexpr float kSliderStep = 0.1f;
    // The left stick steps once past this deflection and again after falling back under the release.
    static constexpr float kStickPush = 0.5f;
    static constexpr float kStickRelease = 0.3f;
    // Canvas units the ring stands out around the focused button.
    float margin = 22;

    UIButtonController* focused() const;
    bool ringShown() const { return shown_; }
    // The pressable buttons of the screen on top, in the order they were built.
    const std::vector<UIButtonController*>& Candidates();
    // Moves the focus to the nearest candidate in a direction (x, y: -1, 0 or 1): of those in line with
    // the focused one across the direction, the nearest row; else the nearest within 45 degrees of it.
    // Nothing there: the focus stays.
    void Move(Vector2 direction);
    // Puts the focus on `button` (a candidate of the screen on top; anything else is ignored).
    void FocusOn(UIButtonController* button);

    void Update() override;
    void LateUpdate() override;

    // A button the focus may move to, seen from the focused one.
    struct FocusOption {
        UIButtonController* button;
        float along, across;
        bool lined;  // its extent overlaps the focused one's across the direction
    };

private:
    void EnsureFocus();
    // An arrow's or the stick's step in a direction (x, y: -1, 0 or 1).
    void Step(Vector2 direction);
    std::vector<UIButtonController*> candidates_;
    std::vector<FocusOption> options_;
    Ref<UIButtonController> focused_;
    bool shown_ = false;
    bool stickPushed_ = false;  // the left stick has stepped and not yet come back
    float pulse_ = 0;
};
