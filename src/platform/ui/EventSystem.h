#pragma once

#include "platform/Math.h"

class Graphic;
class Selectable;

// Routes touches to UI elements once per frame, right after Input's step (before any Update, so that the
// whole frame sees the same presses): a touch that begins goes to the topmost graphic under it with
// raycastTarget, and from there to the nearest Selectable at or above it. That selectable then gets the
// touch's drags and its release; the release is also a click when it happens over the same selectable.
// Each finger is routed separately (two joysticks can be held at once).
class EventSystem {
public:
    // Hooks Process into Input's step (once per process; every Canvas does it on creation).
    static void Install();
    static void Process();
    // Drops every press in progress, cancelling them (tests, scene changes).
    static void Reset();

    // Whether a screen point is over a UI graphic that takes touches.
    static bool IsPointerOverUI(Vector2 screen);
    // Whether the touch with this finger id began on a UI graphic (and is still down).
    static bool IsTouchOnUI(int fingerId);
    // The selectable a touch's press went to, or nullptr.
    static Selectable* PressedBy(int fingerId);
    // The selectable that takes a press at this screen point, or nullptr.
    static Selectable* SelectableAt(Vector2 screen);
};
