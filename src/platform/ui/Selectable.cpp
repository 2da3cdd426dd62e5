/*
 * Holds the pressed state of an interactive element and fades its graphic's tint to match. The
 * pointer handlers only set pressed_; Update reads it each time, together with interactability,
 * and picks the goal colour. Hit tests and the centre point go through the element's RectTransform
 * and the Canvas conversion.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Of(gameObject).interactable;
}

RectTransform* Selectable::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Selectable::ContainsScreenPoint(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    Vector2 local;
    return rt && Canvas::ScreenToLocal(rt, screen, local) && rt->rect().Contains(local);
}

Vector2 Selectable::screenCenter() const {
    RectTransform* rt = rectTransform();
    return rt ? Canvas::LocalToScreen(rt, rt->rect().center()) : Vector2{};
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnPressCancelled() {
    pressed_ = false;
}

void Selectable::OnDisable() {
    // Goes through the virtual method so that a subclass can finish its own press handling, as
    // Slider does with onRelease.
    if (pressed_) OnPressCancelled();
}

void Selectable::Update() {
    Graphic* g = target();
    if (!g || transition != Transition::ColorTint) return;
    // Disabled wins over pressed.
    Color goal = !IsInteractable() ? colors.disabledColor
                 : pressed_        ? colors.pressedColor
                                   : colors.normalColor;
    // The first update jumps to the goal, so an element does not fade in from the default tint. A
    // zero duration also lands here, which avoids dividing by it.
    if (!tintStarted_ || colors.fadeDuration <= 0) {
        currentTint_ = goal;
        tintStarted_ = true;
    } else {
        // The duration is for a full 0..1 change. With 0.1 s and 0.01 s frames the step is 0.1, so
        // 1 to 0.78 takes three frames.
        float step = Time::unscaledDeltaTime() / colors.fadeDuration;
        currentTint_ = {Mathf::MoveTowards(currentTint_.r, goal.r, step),
                        Mathf::MoveTowards(currentTint_.g, goal.g, step),
                        Mathf::MoveTowards(currentTint_.b, goal.b, step),
                        Mathf::MoveTowards(currentTint_.a, goal.a, step)};
    }
    g->tint = currentTint_;
}
