#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

// A press-and-release button. onClick fires when a press that began on the button is released over it,
// and only while the button is interactable (its flag and its canvas groups); a release elsewhere, a
// cancelled touch or a button made non-interactable during the press gives no click. While pressed the
// target graphic takes the pressed tint.
class Button : public Selectable {
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};
