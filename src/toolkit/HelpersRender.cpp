// World-renderer helpers of Helpers: alpha switches, line gradients, materials.
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "toolkit/Helpers.h"

// A null argument skips the write and is handed back, here and in the three alpha helpers below,
// so a call can wrap a lookup that may have found nothing.
SpriteRenderer* Helpers::alpha_zero(SpriteRenderer* renderer) {
    if (renderer) renderer->color.a = 0;
    return renderer;
}

TextMesh* Helpers::alpha_zero(TextMesh* text) {
    if (text) text->color.a = 0;
    return text;
}

SpriteRenderer* Helpers::alpha_max(SpriteRenderer* renderer) {
    if (renderer) renderer->color.a = 1;
    return renderer;
}

TextMesh* Helpers::alpha_max(TextMesh* text) {
    if (text) text->color.a = 1;
    return text;
}

// Null answers 0, the same value as a fully transparent line, so the result cannot tell the two
// apart.
float Helpers::GetAlpha(const LineRenderer* line) {
    if (!line) return 0;
    return line->colorGradient.alphaKey(0).alpha;
}

void Helpers::SetAlpha(LineRenderer* line, float value) {
    if (!line) return;
    // Both keys take the same value, which makes a later GetAlpha, reading key 0, return exactly
    // what was set.
    line->colorGradient.SetAlphaKeyValue(0, value);
    line->colorGradient.SetAlphaKeyValue(1, value);
}

Renderer* Helpers::NewMaterial(Renderer* renderer) {
    if (renderer) renderer->material = Material(renderer->material);
    return renderer;
}
