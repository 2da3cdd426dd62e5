#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Graphic;
class RectTransform;

// A press, drag or release delivered by the event system. Screen positions: view pixels, y up.
struct PointerEventData {
    int pointerId = 0;  // the touch's fingerId
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
};

// The tint a selectable gives its target graphic in each state (multiplied with the graphic's colour).
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    // White by default: screens disable their buttons during every transition, which should not flash grey.
    Color disabledColor{1, 1, 1, 1};
    float fadeDuration = 0.1f;  // unscaled seconds
};

// Base of the UI elements that take presses (Button, Slider, Joystick). The event system finds one by
// walking up from the graphic a touch hits, and sends it the touch's press, drags and release. A
// selectable is interactable while its own flag and every enclosing CanvasGroup allow it; a press on
// one that is not interactable is swallowed, and losing interactability during a press cancels it.
class Selectable : public Component {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic that shows the state (none: the first Graphic on this object).
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    RectTransform* rectTransform() const;
    // Whether a screen point lies inside this element's rect.
    bool ContainsScreenPoint(Vector2 screen) const;
    // The screen position of the centre of this element's rect (where a test or the bot taps it).
    Vector2 screenCenter() const;

    // Event system side. Base versions keep the pressed state; subclasses call them.
    virtual void OnPointerDown(const PointerEventData& e);
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData& e);
    // A release over this element after a press on it, while still interactable.
    virtual void OnPointerClick(const PointerEventData&) {}
    // The press ends without a release (lost interactability, deactivation, a cancelled touch).
    virtual void OnPressCancelled();

    void Update() override;
    void OnDisable() override;

protected:
    Graphic* target() const;
    bool pressed_ = false;

private:
    Color currentTint_{1, 1, 1, 1};
    bool tintStarted_ = false;
};
