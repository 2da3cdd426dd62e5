/*
 * Runs the life of a floating text. Reuse() sets up the fade, the colour, the drift and the end of
 * life, and keeps the countdowns so that a pooled text can restart them. An unpooled text gets
 * this from Start(); for a pooled one Start() does nothing, so Reuse() has to be called for each
 * life. The setters return the controller so that calls can be chained.
 */
#include "fx/TextMeshFloatingController.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/TextMesh.h"
#include "pool/PoolManager.h"
#include "toolkit/Colors.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/FlashCountdown.h"
#include "toolkit/TransformSmooths.h"

namespace {
// A reference can still hold a countdown that was already removed; that one has to be rebuilt, not
// restarted.
bool Live(const Ref<Countdown>& c) {
    Countdown* p = c.get();
    return p && !p->isRemoved();
}
}  // namespace

std::string TextMeshFloatingController::FloatText(double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 2.50 gives "2.5", 1500 gives
    // "1500" and 1234567 gives "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Runs once, before the first flash touches the text. A later capture could take a flash colour
// for the text's own. SetColorFlashing() calls it too, as it may come before the first Reuse().
void TextMeshFloatingController::CaptureTemplate() {
    if (captured_) return;
    captured_ = true;
    if (TextMesh* t = textMeshText.get()) baseColor_ = t->color;
    templateColorFlashing_ = colorFlashing;
}

void TextMeshFloatingController::Start() {
    if (!pool) Reuse();
}

void TextMeshFloatingController::LateUpdate() {
    // After the drift has placed the text this frame and before it is drawn; its width is the one it
    // was last drawn at (unknown until its first drawing).
    TextMesh* t = keepInView ? textMeshText.get() : nullptr;
    Camera* camera = t ? Camera::main() : nullptr;
    if (!camera || t->worldSize().x <= 0) return;
    constexpr float kMargin = 0.15f;  // world units kept clear of the screen's edge
    float half = t->worldSize().x / 2 + kMargin;
    float left = camera->ViewportToWorldPoint({0, 0, 0}).x, right = camera->ViewportToWorldPoint({1, 0, 0}).x;
    Vector3 p = transform->position();
    // With a view from -5 to 5 and a text 2 wide, `half` is 1.15 and x is held within -3.85 to
    // 3.85, so 4.5 becomes 3.85. A text too wide for the view is centred, because std::clamp needs
    // its lower bound not to exceed the upper one.
    float x = 2 * half >= right - left ? (left + right) / 2 : std::clamp(p.x, left + half, right - half);
    if (x != p.x) transform->SetPosition({x, p.y, p.z});
}

TextMeshFloatingController* TextMeshFloatingController::SetText(const std::string& text) {
    if (TextMesh* t = textMeshText.get())
        t->text = text;
    else
        Log::Line("Can't find textMeshText in " + name());
    return this;
}

TextMeshFloatingController* TextMeshFloatingController::SetColorFlashing(bool flag) {
    CaptureTemplate();
    // On a pooled text this lasts until the next Reuse(), which puts the template's choice back,
    // so call it after Reuse().
    colorFlashing = flag;
    if (flag)
        StartFlash();
    else
        StopFlash();
    return this;
}

void TextMeshFloatingController::StartFlash() {
    TextMesh* t = textMeshText.get();
    if (!t) return;
    if (Live(colorFlashingCountdown)) {
        colorFlashingCountdown->RestartCountdown();
        return;
    }
    FlashCountdown* f = Countdowns::FlashColor(t, std::vector<Color>{a, b});
    f->SetDeltaTime(kFlashStepTime, true);
    colorFlashingCountdown = f;
}

void TextMeshFloatingController::StopFlash() {
    if (Countdown* c = colorFlashingCountdown.get()) c->Deactivate();
    // Only r, g and b go back to the captured colour; the alpha belongs to the fade. This runs
    // even when no flash was active, so it also restores the colour at the start of a life.
    if (TextMesh* t = textMeshText.get()) t->color = Colors::NewColor(t->color, baseColor_);
}

void TextMeshFloatingController::Reuse() {
    CaptureTemplate();
    TextMesh* t = textMeshText.get();
    if (!t) Log::Line("Can't find textMeshText in " + name());

    // A pooled life starts with the template's flashing choice; callers switch it afterwards.
    if (pool) colorFlashing = templateColorFlashing_;

    // 1. Fade out over the last fadeOutTime seconds, from opaque.
    if (fadeOut && t) {
        if (Live(fadeOutCountdown)) {
            fadeOutCountdown->RestartCountdown();
            // This branch does not set the alpha itself; the forced step stands in for the
            // AlphaMax of the branch below.
            fadeOutCountdown->ForceExecuteSmooth();
        } else {
            t->color = Colors::AlphaMax(t->color);
            Countdown* c = Countdowns::Fade(t, 0, fadeOutTime);
            // The delay makes the fade finish together with the life: `time` 2 and `fadeOutTime`
            // 0.5 wait 1.5 seconds, then fade until 2.
            c->SetDelay(time - fadeOutTime)->SetInOut(Easing::In)->SetDestroyOnComplete(false);
            fadeOutCountdown = c;
        }
    } else if (t) {
        t->color = Colors::AlphaMax(t->color);
    }

    // 2. Colour flashing, or the text's own colour.
    if (colorFlashing)
        StartFlash();
    else
        StopFlash();

    // 3. Drift from where the text now is.
    if (translate) {
        // The start point is read here, so the text must be at its place before Reuse() is called.
        Vector3 from = transform->position();
        if (Live(translateCountdown)) {
            // The kept move still holds the end points of the previous life, so they are replaced
            // before the restart; otherwise the text would drift along its old path.
            if (MoveSmooth* m = Countdowns::MoveSmooth(translateCountdown.get()))
                m->ReSetAttributes(from, from + translateDistance);
            translateCountdown->RestartCountdown();
        } else {
            Countdown* c = Countdowns::Move(transform, from, from + translateDistance, time);
            c->SetEasing(Easing::_5_Quintic)->SetDestroyOnComplete(false);
            translateCountdown = c;
        }
    }

    // 4. End of life.
    if (pool)
        PoolManager::PoolDestroy(gameObject, time, destroyCountdown);
    else
        gameObject->scene()->Destroy(gameObject, time);
}
