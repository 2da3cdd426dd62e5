/*
 * Turns touches into a stick deflection. Press and drag events go to Follow, which stores the
 * deflection in input_ and moves the knob; Horizontal and Vertical read it, through Snap where
 * snapping is on. Release and cancellation both end in Reset, and pressed_ decides whether drags
 * count and whether a WhileHeld base shows.
 */
#include "platform/ui/Joystick.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void Joystick::Start() {
    if (RectTransform* b = background.get()) {
        baseHome_ = b->anchoredPosition();
        homeKnown_ = true;
    }
    ShowBase();
}

void Joystick::Update() {
    Selectable::Update();
    ShowBase();
}

void Joystick::ShowBase() {
    RectTransform* b = background.get();
    if (!b) return;
    bool show = visibility == Visibility::Always || pressed_;
    if (b->gameObject->activeSelf() != show) b->gameObject->SetActive(show);
}

float Joystick::Snap(float value, bool xAxis) const {
    if (value == 0) return 0;
    if (axisOptions == AxisOptions::Both && snapX && snapY) {
        // Angle from straight up, 0..180.
        float m = input_.magnitude();
        // For input (0.3, 0.9) the angle is about 18 degrees, so x snaps to 0 and y to 1. At 45
        // degrees both snap to 1.
        float angle = m > 0 ? std::acos(std::clamp(input_.y / m, -1.f, 1.f)) * Mathf::Rad2Deg : 0.f;
        if (xAxis) return angle < 22.5f || angle > 157.5f ? 0.f : (value > 0 ? 1.f : -1.f);
        return angle > 67.5f && angle < 112.5f ? 0.f : (value > 0 ? 1.f : -1.f);
    }
    return value > 0 ? 1.f : -1.f;
}

float Joystick::Horizontal() const {
    return snapX ? Snap(input_.x, true) : input_.x;
}

float Joystick::Vertical() const {
    return snapY ? Snap(input_.y, false) : input_.y;
}

void Joystick::Follow(Vector2 screen) {
    RectTransform* b = background.get();
    if (!b) b = rectTransform();
    Vector2 local;
    if (!b || !Canvas::ScreenToLocal(b, screen, local)) return;
    Rect r = b->rect();
    // The lower bound keeps an empty rect from causing a division by zero.
    float radius = std::max(1e-3f, std::min(r.width, r.height) * 0.5f);
    Vector2 v = (local - r.center()) / radius;
    // The unused axis is dropped before the length is taken, so it counts towards neither the dead
    // zone nor the limit of 1.
    if (axisOptions == AxisOptions::Horizontal) v.y = 0;
    if (axisOptions == AxisOptions::Vertical) v.x = 0;
    float m = v.magnitude();
    if (m <= deadZone)
        v = {};
    else if (m > 1)
        v = v / m;
    input_ = v;
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition(v * (radius * handleRange));
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (type == Type::Floating)
        if (RectTransform* b = background.get()) {
            // A press can come before Start has recorded the home position, so it is saved before
            // the base first moves.
            if (!homeKnown_) {
                baseHome_ = b->anchoredPosition();
                homeKnown_ = true;
            }
            // Put the base's centre under the finger, in the area's space.
            Vector2 inParent;
            if (RectTransform* p = b->parentRect(); p && Canvas::ScreenToLocal(p, e.position, inParent)) {
                Vector2 now = b->anchoredPosition();
                Vector2 centre = p->WorldToLocal(b->transform->localToWorld().Apply(b->rect().center()));
                // Moving by the difference between the centres works wherever the base's pivot is.
                b->SetAnchoredPosition(now + (inParent - centre));
            }
        }
    ShowBase();
    // Runs after the base has moved, so a floating stick measures the finger from its new centre.
    Follow(e.position);
}

void Joystick::OnDrag(const PointerEventData& e) {
    if (pressed_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    Reset();
}

void Joystick::OnPressCancelled() {
    Selectable::OnPressCancelled();
    Reset();
}

void Joystick::Reset() {
    // Cleared before ShowBase, which would otherwise keep a WhileHeld base visible; later drags of
    // the same finger are then ignored.
    pressed_ = false;
    input_ = {};
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition({0, 0});
    if (type == Type::Floating && homeKnown_)
        if (RectTransform* b = background.get()) b->SetAnchoredPosition(baseHome_);
    ShowBase();
}
