/*
 * Supplies what drawn UI elements share: the lookup of their RectTransform, null without a game
 * object, the combined draw colour and a rectangular hit test.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    return gameObject ? gameObject->GetComponent<RectTransform>() : nullptr;
}

Color Graphic::DrawColor(const UIDrawContext& ctx) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * ctx.alpha};
}

bool Graphic::Raycast(Vector2 localPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->rect().Contains(localPoint);
}
