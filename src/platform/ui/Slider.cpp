/*
 * Maps a finger position on a track to a value in a range and shows that value through the anchors
 * of the fill and the handle. Touches pass through SetFromScreen and SetNormalizedValue to Set,
 * where direct assignments also arrive. Set cleans the value, stores it, moves the visuals and
 * then notifies, so listeners see the finished state.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

float Slider::Clean(float v) const {
    // std::clamp needs its bounds in order, so a slider with minValue above maxValue is sorted
    // here.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n)));
}

RectTransform* Slider::Track() const {
    if (RectTransform* h = handleRect.get())
        if (RectTransform* p = h->parentRect()) return p;
    if (RectTransform* f = fillRect.get())
        if (RectTransform* p = f->parentRect()) return p;
    return rectTransform();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    // Changes the horizontal anchors only, leaving the vertical layout as it was set up.
    if (RectTransform* f = fillRect.get()) f->SetAnchors({0, f->anchorMin().y}, {n, f->anchorMax().y});
    if (RectTransform* h = handleRect.get()) h->SetAnchors({n, h->anchorMin().y}, {n, h->anchorMax().y});
}

void Slider::SetFromScreen(Vector2 screen) {
    RectTransform* track = Track();
    Vector2 local;
    if (!track || !Canvas::ScreenToLocal(track, screen, local)) return;
    Rect r = track->rect();
    if (r.width <= 0) return;
    // On a track 200 wide, a touch 50 from its left edge gives 0.25; in a range of 0..10 that is
    // 2.5, or 3 with wholeNumbers.
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (!ContainsScreenPoint(e.pressPosition)) return;  // not grabbed: its drag and release are ignored
    Selectable::OnPointerDown(e);
    SetFromScreen(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (pressed_) SetFromScreen(e.position);
}

void Slider::OnPointerUp(const PointerEventData& e) {
    // Read before the base call clears it, so that a release without a grab fires no onRelease.
    bool was = pressed_;
    Selectable::OnPointerUp(e);
    if (was) onRelease.Invoke();
}

void Slider::OnPressCancelled() {
    bool was = pressed_;
    Selectable::OnPressCancelled();
    if (was) onRelease.Invoke();
}
