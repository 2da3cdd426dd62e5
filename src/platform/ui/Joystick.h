#pragma once

#include "platform/Object.h"
#include "platform/ui/Selectable.h"

class RectTransform;

// An on-screen stick. The joystick's own rect is its touch area (give it a graphic, a transparent Image
// will do, so touches find it); `background` is the visible base inside it and `handle` the knob, a child
// of the base. A finger pressed in the area holds the stick; moving it deflects the knob up to handleRange
// times the base's radius, and Horizontal / Vertical read the deflection, -1..1. Releasing (or Reset)
// centres the knob and zeroes the values. Each finger is tracked separately, so two sticks work at once.
class Joystick : public Selectable {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };
    enum class Type { Fixed, Floating };
    enum class Visibility { Always, WhileHeld };

    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    // How far the knob travels, in base radii.
    float handleRange = 1;
    // Deflections shorter than this (fraction of the radius) read as 0.
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    // Snapping: an axis reads -1, 0 or 1. With both axes snapped the stick has eight directions
    // (22.5-degree sectors either side of each axis read as that axis alone).
    bool snapX = false;
    bool snapY = false;
    // Floating: the base jumps to where the finger lands and goes back on release.
    Type type = Type::Fixed;
    Visibility visibility = Visibility::Always;

    Joystick() { transition = Transition::None; }

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    // The deflection before snapping.
    Vector2 rawInput() const { return input_; }
    bool isHeld() const { return pressed_; }
    // Input zero, knob centred, the stick released; the finger holding it must lift and press again.
    void Reset();

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPressCancelled() override;
    void Start() override;
    void Update() override;

private:
    void Follow(Vector2 screen);
    float Snap(float value, bool xAxis) const;
    void ShowBase();

    Vector2 input_;
    Vector2 baseHome_;
    bool homeKnown_ = false;
};
