/*
 * Turns a click into onClick, checking interactability again at that moment.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}
