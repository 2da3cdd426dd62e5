/*
 * Records the press point at once, so heldPosition is current before any drag.
 */
#include "platform/ui/PointerArea.h"

void PointerArea::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    position_ = e.position;
}
