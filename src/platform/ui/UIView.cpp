/*
 * Plays show and hide animations for named views and keeps a registry through which they are
 * looked up by category and name. Show and Hide lead to Begin, which records the resting pose, the
 * starting pose and the start time. Advance then blends from there on each Update until Finish
 * settles the view and fires the completion event. The resting pose is the fixed reference: shows
 * end on it, and hides return to it with alpha 0.
 */
#include "platform/ui/UIView.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
// Holds non-owning pointers in construction order; the constructor adds a view and the destructor
// removes it. The list is created on first use, so it exists whenever the first view is
// constructed.
std::vector<UIView*>& Registry() {
    static std::vector<UIView*> views;
    return views;
}

// Fraction of a part done at `elapsed` seconds, eased.
float Progress(float elapsed, float delay, float duration, Ease ease) {
    // The delay is tested before the duration, so a part with zero duration still waits, then
    // jumps to 1 without a division by zero. With delay 0.1 and duration 0.25, an elapsed time of
    // 0.225 gives 0.5 before easing.
    if (elapsed <= delay) return 0;
    if (duration <= 0) return 1;
    return Evaluate(ease, std::min(1.f, (elapsed - delay) / duration));
}
}  // namespace

// Input is clamped but output is not: the Back curves leave 0..1 on purpose of their shape. At t =
// 0.5 InBack gives about -0.088 and OutBack about 1.088, so callers must interpolate without
// clamping.
float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * Mathf::PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1 - std::cos(t * Mathf::PI));
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
    }
    return t;
}

// Parts run side by side, so the latest end counts, not the sum: a fade ending at 0.35 and a move
// ending at 0.3 give 0.35. With no part enabled the result is 0 and the animation finishes within
// Begin.
float UIViewAnimation::totalDuration() const {
    float end = 0;
    if (fade.enabled) end = std::max(end, fade.startDelay + fade.duration);
    if (scale.enabled) end = std::max(end, scale.startDelay + scale.duration);
    if (move.enabled) end = std::max(end, move.startDelay + move.duration);
    return end;
}

UIView::UIView() {
    Registry().push_back(this);
}

UIView::~UIView() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<UIView*>& UIView::all() {
    return Registry();
}

CanvasGroup* UIView::Group() {
    if (auto* g = GetComponent<CanvasGroup>()) return g;
    return gameObject->AddComponent<CanvasGroup>();
}

RectTransform* UIView::Rect() const {
    return GetComponent<RectTransform>();
}

// A view starts out as Visible, and the instant Hide here brings it to its initial hidden state,
// firing onHideComplete as well. If Show or Hide ran earlier, awoken_ is already set and this does
// nothing, so that request stands.
void UIView::Awake() {
    if (awoken_) return;
    awoken_ = true;
    Group();
    if (startHidden && state_ == State::Visible) Hide(true);
}

UIView::Pose UIView::Current() const {
    Pose p;
    if (auto* g = GetComponent<CanvasGroup>()) p.alpha = g->alpha;
    if (RectTransform* r = Rect()) p.position = r->anchoredPosition();
    p.scale = {transform->localScale.x, transform->localScale.y};
    return p;
}

// The offset is a whole canvas width or height, with positive y towards the top. Without a root
// canvas, 1080 by 1920 stands in.
Vector2 UIView::SlideOffset(UIViewAnimation::Direction d) const {
    Canvas* c = Canvas::RootOf(gameObject);
    Vector2 size = c ? c->canvasSize() : Vector2{1080, 1920};
    switch (d) {
        case UIViewAnimation::Direction::Left:
            return {-size.x, 0};
        case UIViewAnimation::Direction::Right:
            return {size.x, 0};
        case UIViewAnimation::Direction::Top:
            return {0, size.y};
        case UIViewAnimation::Direction::Bottom:
            return {0, -size.y};
    }
    return {};
}

// The pose at the far end of the show's start or the hide's end.
UIView::Pose UIView::Target(bool showing) const {
    const UIViewAnimation& a = showing ? showAnimation : hideAnimation;
    Pose p = rest_;
    if (a.fade.enabled) p.alpha = a.fade.alpha;
    if (a.scale.enabled) p.scale = {rest_.scale.x * a.scale.scale.x, rest_.scale.y * a.scale.scale.y};
    if (a.move.enabled) p.position = rest_.position + SlideOffset(a.move.from);
    return p;
}

void UIView::Apply(const Pose& p) {
    Group()->alpha = p.alpha;
    if (RectTransform* r = Rect()) r->SetAnchoredPosition(p.position);
    transform->localScale.x = p.scale.x;
    transform->localScale.y = p.scale.y;
}

void UIView::Begin(bool showing, bool instant) {
    if (showing && deactivateWhenHidden && !gameObject->activeSelf()) gameObject->SetActive(true);
    // The resting pose is taken whenever the view is at rest (shown or hidden: a hidden view is kept in
    // its resting pose with alpha 0), never in the middle of an animation.
    if (!restKnown_ || state_ == State::Visible || state_ == State::Hidden) {
        rest_ = Current();
        // A hidden view has alpha 0, which must not become its resting alpha, or the next show
        // would end invisible.
        rest_.alpha = 1;
        restKnown_ = true;
    }
    bool interrupted = state_ == State::Showing || state_ == State::Hiding;
    state_ = showing ? State::Showing : State::Hiding;
    startTime_ = Time::unscaledTime();
    CanvasGroup* g = Group();
    g->blocksRaycasts = true;
    if (disableButtonsWhileAnimating) g->interactable = false;
    if (showing) {
        // An interrupted hide turns round from wherever the view is now, avoiding a jump to the
        // far pose. The clock restarts, so the return takes the show's full duration.
        from_ = interrupted ? Current() : Target(true);
        if (!interrupted) Apply(from_);
    } else {
        from_ = Current();
    }
    if (instant) {
        Finish();
        return;
    }
    // Applies the first step in the same call rather than waiting for the next Update.
    Advance();
}

void UIView::Show(bool instant) {
    // Shown before its first Awake, the view is marked Hidden so the check below doesn't mistake
    // the initial Visible state for being on screen. Setting awoken_ first also stops a later
    // Awake from hiding it again.
    if (!awoken_) {
        awoken_ = true;
        Group();
        if (startHidden) {
            state_ = State::Hidden;
            restKnown_ = false;
        }
    }
    // A repeated Show doesn't restart a running one, but an instant Show cuts it short.
    if (state_ == State::Visible || (state_ == State::Showing && !instant)) return;
    Begin(true, instant);
}

void UIView::Hide(bool instant) {
    if (!awoken_) awoken_ = true;
    if (state_ == State::Hidden || (state_ == State::Hiding && !instant)) return;
    Begin(false, instant);
}

void UIView::Advance() {
    if (state_ != State::Showing && state_ != State::Hiding) return;
    bool showing = state_ == State::Showing;
    const UIViewAnimation& a = showing ? showAnimation : hideAnimation;
    float elapsed = float(Time::unscaledTime() - startTime_);
    if (elapsed >= a.totalDuration()) {
        Finish();
        return;
    }
    // The hide's target is recomputed on every step, so it follows a change of canvas size, while
    // from_ stays as captured in Begin.
    Pose to = showing ? rest_ : Target(false);
    // Starting from the live pose means Apply writes disabled parts back unchanged.
    Pose p = Current();
    if (a.fade.enabled)
        p.alpha = Mathf::LerpUnclamped(from_.alpha, to.alpha,
                                       Progress(elapsed, a.fade.startDelay, a.fade.duration, a.fade.ease));
    if (a.scale.enabled) {
        float t = Progress(elapsed, a.scale.startDelay, a.scale.duration, a.scale.ease);
        p.scale = from_.scale + (to.scale - from_.scale) * t;
    }
    if (a.move.enabled) {
        float t = Progress(elapsed, a.move.startDelay, a.move.duration, a.move.ease);
        p.position = from_.position + (to.position - from_.position) * t;
    }
    Apply(p);
}

// The state is settled before the events fire, so a listener that calls Show or Hide starts from a
// finished view and its change is not overwritten here. Applying the whole resting pose also
// removes any remainder from the last step.
void UIView::Finish() {
    CanvasGroup* g = Group();
    if (state_ == State::Showing) {
        Apply(rest_);
        state_ = State::Visible;
        g->interactable = true;
        g->blocksRaycasts = true;
        onShowComplete.Invoke();
        return;
    }
    // Hidden: back in the resting pose but invisible and out of reach of touches.
    Apply(rest_);
    g->alpha = 0;
    g->interactable = false;
    g->blocksRaycasts = false;
    state_ = State::Hidden;
    if (deactivateWhenHidden) gameObject->SetActive(false);
    onHideComplete.Invoke();
}

int UIView::Show(std::string_view category, std::string_view name, bool instant) {
    int n = 0;
    // A copy: a completion callback may create or destroy views.
    std::vector<UIView*> views = Registry();
    // The count includes matching views for which Show returns early, so 0 means that no view has
    // this name.
    for (UIView* v : views)
        if (v->category == category && v->viewName == name) {
            v->Show(instant);
            ++n;
        }
    if (n == 0) Log::Line("UIView not found: " + std::string(category) + "/" + std::string(name));
    return n;
}

int UIView::Hide(std::string_view category, std::string_view name, bool instant) {
    int n = 0;
    std::vector<UIView*> views = Registry();
    for (UIView* v : views)
        if (v->category == category && v->viewName == name) {
            v->Hide(instant);
            ++n;
        }
    if (n == 0) Log::Line("UIView not found: " + std::string(category) + "/" + std::string(name));
    return n;
}

// With duplicate names the view constructed first wins, and IsVisible looks at that one alone.
UIView* UIView::Find(std::string_view category, std::string_view name) {
    for (UIView* v : Registry())
        if (v->category == category && v->viewName == name) return v;
    return nullptr;
}

bool UIView::IsVisible(std::string_view category, std::string_view name) {
    UIView* v = Find(category, name);
    // A view still animating in counts as not visible.
    return v && v->isVisible();
}
