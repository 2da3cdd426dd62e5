#pragma once

#include "platform/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class RectTransform;

// A horizontal slider, value minValue..maxValue from left to right. A press inside the slider's own rect
// (its box) grabs it and sets the value under the finger; dragging follows the finger (pinned to the ends
// beyond them) until release. A press that begins outside the box, even on a part of the handle that
// sticks out of it, is ignored along with its drag. onValueChanged fires whenever the value changes;
// onRelease when a grab ends.
//
// Visuals: fillRect (anchored from the left) stretches to the value; handleRect's anchors move along its
// parent (the slide area), whose rect is also the range a finger maps onto. Without a handle the fill's
// parent, and without either the slider's own rect, is that range.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;
    UIEvent<> onRelease;

    Slider() { transition = Transition::None; }

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers), updates the visuals, notifies when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    bool isDragging() const { return pressed_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPressCancelled() override;
    void Start() override { UpdateVisuals(); }

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromScreen(Vector2 screen);
    RectTransform* Track() const;

    float value_ = 0;
};
