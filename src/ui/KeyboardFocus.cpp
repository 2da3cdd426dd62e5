#include "ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseScreenController.h"
#include "ui/SliderController.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

namespace {
// World units a candidate must lie ahead in the direction; lined-up candidates within the tolerance of
// the nearest one count as one row.
constexpr float kMinStep = 0.01f;
constexpr float kRowTolerance = 0.6f;

struct Box {
    Vector2 min, max, centre;
};

Box BoxOf(const UIButtonController* b) {
    auto* r = b->GetComponent<RectTransform>();
    Vector3 c[4];
    r->GetWorldCorners(c);
    Vector2 lo{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)},
        hi{std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
    return {lo, hi, (lo + hi) / 2.f};
}
}  // namespace

UIButtonController* KeyboardFocus::focused() const {
    return focused_.get();
}

const std::vector<UIButtonController*>& KeyboardFocus::Candidates() {
    candidates_.clear();
    UIController* ui = UIController::Current();
    BaseScreenController* top = ui ? ui->TopScreen() : nullptr;
    if (!top || !top->isButtonsEnabled || !top->usesKeyboardFocus) return candidates_;
    top->gameObject->GetComponentsInChildren(candidates_);
    std::erase_if(candidates_, [](UIButtonController* b) { return !b->IsPressable(); });
    return candidates_;
}

void KeyboardFocus::EnsureFocus() {
    UIButtonController* f = focused_.get();
    if (f && std::find(candidates_.begin(), candidates_.end(), f) != candidates_.end()) return;
    focused_ = candidates_.empty() ? nullptr : candidates_.front();
}

void KeyboardFocus::Move(Vector2 direction) {
    Candidates();
    EnsureFocus();
    UIButtonController* from = focused_.get();
    if (!from) return;
    Box origin = BoxOf(from);
    bool vertical = direction.y != 0;
    options_.clear();
    for (UIButtonController* b : candidates_) {
        if (b == from) continue;
        Box box = BoxOf(b);
        Vector2 d = box.centre - origin.centre;
        float along = d.x * direction.x + d.y * direction.y;
        if (along <= kMinStep) continue;
        bool lined = vertical ? box.min.x < origin.max.x && box.max.x > origin.min.x
                              : box.min.y < origin.max.y && box.max.y > origin.min.y;
        float across = std::fabs(vertical ? d.x : d.y);
        // Off the line, only what lies within 45 degrees of the direction is in that direction: a
        // button three rows up is not "to the right".
        if (!lined && across > along) continue;
        options_.push_back({b, along, across, lined});
    }
    // Lined-up buttons first: of the nearest row of them, the one most in line. Without any, the nearest
    // ahead, counting sideways distance double.
    bool anyLined =
        std::any_of(options_.begin(), options_.end(), [](const FocusOption& o) { return o.lined; });
    float nearest = -1;
    for (const FocusOption& o : options_)
        if (o.lined == anyLined && (nearest < 0 || o.along < nearest)) nearest = o.along;
    const FocusOption* best = nullptr;
    for (const FocusOption& o : options_) {
        if (o.lined != anyLined) continue;
        if (anyLined) {
            if (o.along > nearest + kRowTolerance) continue;
            if (!best || o.across < best->across) best = &o;
        } else if (!best || o.along + 2 * o.across < best->along + 2 * best->across) {
            best = &o;
        }
    }
    if (best) focused_ = best->button;
}

void KeyboardFocus::FocusOn(UIButtonController* button) {
    Candidates();
    if (std::find(candidates_.begin(), candidates_.end(), button) != candidates_.end()) focused_ = button;
}

void KeyboardFocus::Step(Vector2 direction) {
    // The first step only brings the ring up where the focus already is; left and right on a slider
    // move its knob.
    SliderController* slider = focused_ ? focused_->GetComponent<SliderController>() : nullptr;
    if (shown_ && slider && direction.y == 0)
        slider->Step(kSliderStep * direction.x);
    else if (shown_)
        Move(direction);
    shown_ = true;
}

void KeyboardFocus::Update() {
    if (Input::touchCount() > 0) shown_ = false;
    const struct {
        KeyCode key;
        Vector2 dir;
    } arrows[] = {{KeyCode::UpArrow, {0, 1}},
                  {KeyCode::DownArrow, {0, -1}},
                  {KeyCode::LeftArrow, {-1, 0}},
                  {KeyCode::RightArrow, {1, 0}}};
    UIController* ui = UIController::Current();
    BaseScreenController* top = ui ? ui->TopScreen() : nullptr;
    bool press = top && (top->TakesKeyDown(KeyCode::Return) || top->TakesKeyDown(KeyCode::KeypadEnter) ||
                         top->TakesKeyDown(KeyCode::Space));
    bool arrowHeld = false;
    for (const auto& a : arrows) {
        if (Input::GetKeyDown(a.key)) Step(a.dir);
        arrowHeld |= Input::GetKey(a.key);
    }
    // A gamepad's left stick steps as the d-pad does: once a push passes half way, again after it has
    // come back near the centre. The d-pad arrives as the arrows, which took it above.
    Vector2 stick{0, 0};
    if (Input::lastDevice() == InputDevice::Gamepad)
        stick = {Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    float push = std::max(std::fabs(stick.x), std::fabs(stick.y));
    if (push < kStickRelease) {
        stickPushed_ = false;
    } else if (push >= kStickPush && !stickPushed_) {
        stickPushed_ = true;
        if (!arrowHeld)
            Step(std::fabs(stick.x) > std::fabs(stick.y) ? Vector2{std::copysign(1.f, stick.x), 0}
                                                         : Vector2{0, std::copysign(1.f, stick.y)});
    }
    Candidates();
    EnsureFocus();
    if (press) {
        shown_ = true;
        if (UIButtonController* f = focused_.get()) f->Press();
    }
}

void KeyboardFocus::LateUpdate() {
    Image* r = ring.get();
    if (!r) return;
    UIButtonController* f = focused_.get();
    bool visible = shown_ && f && f->IsPressable();
    r->color.a = visible ? 1.f : 0.f;
    if (!visible) return;
    auto* target = f->GetComponent<RectTransform>();
    auto* own = r->GetComponent<RectTransform>();
    Vector3 c[4];
    target->GetWorldCorners(c);
    // The ring's parent is the canvas root: world corners to canvas units through its scale.
    float scale = own->transform->parent() ? own->transform->parent()->lossyScale().x : 1.f;
    // Avoids dividing by zero. At a scale of 0.01, a button 3 world units wide becomes 300 canvas
    // units.
    if (scale <= 0) scale = 1;
    Vector2 size{(c[2].x - c[0].x) / scale, (c[2].y - c[0].y) / scale};
    // Unscaled time keeps the ring pulsing while the game's time is stopped. With a margin of 22
    // it stands out between 16 and 28 units on each side.
    pulse_ += Time::unscaledDeltaTime();
    float grow = margin + 6 * std::sin(pulse_ * 6.f);
    own->SetSizeDelta({size.x + 2 * grow, size.y + 2 * grow});
    own->transform->SetPosition({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, own->transform->position().z});
}
