/*
 * Recolours the shield sprite in place, and does nothing without a renderer.
 */
#include "player/ForceFieldController.h"

#include "platform/render/SpriteRenderer.h"
#include "toolkit/_Color.h"

void ForceFieldController::SetColor(Color colour) {
    if (SpriteRenderer* r = meshRenderer.get()) r->color = _Color::NewColor(r->color, colour);
}
