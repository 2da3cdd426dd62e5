/*
 * Maps each finger id to a slot in g_press and turns touch phases into calls on the Selectable the
 * press began on. Process works in three steps: it clears the seen flags, advances the slot of
 * each reported touch, then cancels active presses whose touch was not reported. Targets are held
 * by Ref and checked again on later phases, so a press gives no click when its target is gone,
 * disabled or no longer pressed.
 */
#include "platform/ui/EventSystem.h"

#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace {
constexpr int kSlots = 64;

struct Press {
    bool active = false;
    bool onUI = false;
    bool seen = false;
    Ref<Selectable> target;
    Vector2 pressPosition;
    Vector2 lastPosition;
};
Press g_press[kSlots];
bool g_installed = false;

// Disabled selectables are passed over, so an enabled one higher up can take the press.
Selectable* SelectableOf(Graphic* g) {
    for (Transform* t = g ? g->transform : nullptr; t; t = t->parent())
        if (auto* s = t->gameObject->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

PointerEventData EventFor(const Touch& t, const Press& p) {
    PointerEventData e;
    e.pointerId = t.fingerId;
    e.position = t.position;
    e.pressPosition = p.pressPosition;
    e.delta = t.position - p.lastPosition;
    return e;
}

// OnPressCancelled is sent only while the target still counts as pressed; the slot is emptied
// either way.
void Cancel(Press& p) {
    if (Selectable* s = p.target.get(); s && s->isPressed()) s->OnPressCancelled();
    p = Press{};
}
}  // namespace

void EventSystem::Install() {
    if (g_installed) return;
    g_installed = true;
    Input::stepListeners().push_back([] { EventSystem::Process(); });
}

void EventSystem::Reset() {
    for (Press& p : g_press) Cancel(p);
}

void EventSystem::Process() {
    for (Press& p : g_press) p.seen = false;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId < 0 || t.fingerId >= kSlots) continue;
        Press& p = g_press[t.fingerId];
        p.seen = true;
        if (t.phase == TouchPhase::Began) {
            // A finger id can begin again while its old press is still open; that press must end
            // first.
            Cancel(p);
            p.active = p.seen = true;
            p.pressPosition = p.lastPosition = t.position;
            Graphic* hit = Canvas::Raycast(t.position);
            // onUI is set even when no Selectable takes the touch, as on a plain panel.
            p.onUI = hit != nullptr;
            Selectable* s = SelectableOf(hit);
            if (s && s->IsInteractable()) {
                p.target = s;
                s->OnPointerDown(EventFor(t, p));
            }
            continue;
        }
        if (!p.active) continue;
        Selectable* s = p.target.get();
        if (s && (!s->isActiveAndEnabled() || !s->IsInteractable() || !s->isPressed())) {
            // Lost during the press: no release, no click.
            Cancel(p);
            p.active = p.seen = true;
            s = nullptr;
        }
        // The delta is taken before lastPosition moves on below: from x 10 to 14 it is 4.
        PointerEventData e = EventFor(t, p);
        switch (t.phase) {
            case TouchPhase::Moved:
                if (s) s->OnDrag(e);
                break;
            case TouchPhase::Ended: {
                if (s) {
                    s->OnPointerUp(e);
                    // The interactable state is read again because OnPointerUp may have changed
                    // it.
                    if (SelectableOf(Canvas::Raycast(t.position)) == s && s->IsInteractable())
                        s->OnPointerClick(e);
                }
                p = Press{};
                continue;
            }
            case TouchPhase::Canceled:
                Cancel(p);
                continue;
            default:
                break;
        }
        p.lastPosition = t.position;
    }
    // Presses whose touch vanished (input reset, multi-touch switched off) end without a click.
    for (Press& p : g_press)
        if (p.active && !p.seen) Cancel(p);
}

bool EventSystem::IsPointerOverUI(Vector2 screen) {
    return Canvas::Raycast(screen) != nullptr;
}

bool EventSystem::IsTouchOnUI(int fingerId) {
    return fingerId >= 0 && fingerId < kSlots && g_press[fingerId].active && g_press[fingerId].onUI;
}

// Null also for a finger that is down but found no interactable Selectable.
Selectable* EventSystem::PressedBy(int fingerId) {
    return fingerId >= 0 && fingerId < kSlots && g_press[fingerId].active ? g_press[fingerId].target.get()
                                                                          : nullptr;
}

Selectable* EventSystem::SelectableAt(Vector2 screen) {
    return SelectableOf(Canvas::Raycast(screen));
}
