/*
 * Tints the shield sprite, and does nothing when the renderer reference is empty.
 */
#include "player/ForceFieldController.h"

#include "platform/render/SpriteRenderer.h"
#include "toolkit/Colors.h"

void ForceFieldController::SetColor(Color colour) {
    if (SpriteRenderer* r = meshRenderer.get()) r->color = Colors::NewColor(r->color, colour);
}
