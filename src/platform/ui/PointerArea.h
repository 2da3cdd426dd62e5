#pragma once

#include "platform/Math.h"
#include "platform/ui/Selectable.h"

// An area that is held while a finger or the mouse presses it, and knows where that pointer is. Give it
// a graphic (a transparent Image will do) so presses find it; elements above it take their own presses.
class PointerArea : public Selectable {
public:
    PointerArea() { transition = Transition::None; }

    bool isHeld() const { return pressed_; }
    // Where the pointer holding the area is, in view pixels (y up); the last such place once released.
    Vector2 heldPosition() const { return position_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override { position_ = e.position; }

private:
    Vector2 position_;
};
