/*
 * Turns the first touch, or a keyboard step, into a value from 0 to 1 along a track. Update
 * follows the touch from press to release, with draging as the state kept between frames. The
 * knob's position is the record of the value: PlaceKnob writes it and Percent reads it back.
 * Dragging and Step both place the knob before reporting to the executor.
 */
#include "ui/SliderController.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIButtonController.h"

void SliderController::SetAttributes(float percent, std::function<void(float)> valueCallback,
                                     Helpers::Void stopDragCallback) {
    PlaceKnob(percent);
    executor = std::make_unique<ExecutorParameterFunction<float>>(std::move(valueCallback));
    stopDragFunction = std::move(stopDragCallback);
}

void SliderController::PlaceKnob(float percent) {
    Transform* knob = button;
    if (!knob || !left || !right) return;
    float l = left->position().x, r = right->position().x;
    float x = percent <= 0 ? l : percent >= 1 ? r : l + (r - l) * percent;
    Vector3 p = knob->position();
    knob->SetPosition({x, p.y, p.z});
    if (Image* f = fill.get()) f->fillAmount = Mathf::Clamp01(percent);
}

// Callers check both track ends for null first. The early returns clamp the result and also catch
// ends at the same x, so the division never sees 0. With ends at 100 and 300, x = 150 gives 0.25.
float SliderController::PercentAt(float x) const {
    float l = left->position().x, r = right->position().x;
    if (x <= l) return 0;
    if (x >= r) return 1;
    return (x - l) / (r - l);
}

bool SliderController::InTouchArea(Vector2 screen) const {
    auto* rect = GetComponent<RectTransform>();
    Vector2 local;
    if (!rect || !Canvas::ScreenToLocal(rect, screen, local)) return false;
    Rect area = rect->rect();
    // Moving the corner by half the growth keeps the area centred: 15 adds 7.5 on each side.
    area.x -= outSizeTouch / 2;
    area.y -= outSizeTouch / 2;
    area.width += outSizeTouch;
    area.height += outSizeTouch;
    return area.Contains(local);
}

bool SliderController::TakesInput() const {
    if (!gameObject->activeInHierarchy()) return false;
    if (auto* focus = GetComponent<UIButtonController>()) return focus->IsPressable();
    CanvasGroup::Effect g = CanvasGroup::Of(gameObject);
    return g.interactable && g.blocksRaycasts && g.alpha > 0.01f;
}

void SliderController::Update() {
    if (!button || !left || !right) return;
    if (!TakesInput()) {
        // Its screen went away under the finger: the drag ends as a release would, so what it set is kept.
        if (draging) {
            // Cleared before the callback, so the end of the drag is reported once.
            draging = false;
            if (stopDragFunction) stopDragFunction();
        }
        return;
    }
    if (Input::touchCount() == 0) {
        if (draging) {
            draging = false;
            if (stopDragFunction) stopDragFunction();
        }
        return;
    }
    Touch t = Input::GetTouch(0);
    // Only a touch that begins inside grabs the knob; one that slides in from outside is ignored.
    if (t.phase == TouchPhase::Began && InTouchArea(t.position)) draging = true;
    if (!draging) return;
    Canvas* canvas = Canvas::RootOf(gameObject);
    float x = canvas ? canvas->ScreenToWorld(t.position).x : 0;
    float p = PercentAt(x);
    PlaceKnob(p);
    if (executor) executor->Execute(p);
    // Checked after the value is reported, so the release position counts too.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        draging = false;
        if (stopDragFunction) stopDragFunction();
    }
}

float SliderController::Percent() const {
    if (!button || !left || !right) return 0;
    return PercentAt(button->position().x);
}

void SliderController::Step(float delta) {
    if (!button || !left || !right) return;
    // Whole steps, so that keyboard volumes read 0.9 and not 0.9000001.
    float step = std::fabs(delta);
    float p = Percent() + delta;
    // From 0.84 a step of 0.1 gives 0.94, which is 9.4 steps and rounds to 0.9. A delta of 0 skips
    // this, as it would divide by zero.
    if (step > 0) p = std::round(p / step) * step;
    p = Mathf::Clamp01(p);
    PlaceKnob(p);
    if (executor) executor->Execute(p);
    if (stopDragFunction) stopDragFunction();
}
