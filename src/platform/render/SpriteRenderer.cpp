/*
 * Turns a sprite and its object's pose into a four-cornered picture for the batch. Corners does
 * the geometry in world units for both WorldCorners and Draw. Draw leaves early for a missing
 * sprite, a nearly clear tint or a place outside the view, and only then readies the picture and
 * converts its corners to pixels.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/WorldView.h"

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite = SpriteLibrary::Get(name);
}

bool SpriteRenderer::WorldCorners(Vector2 out[4]) const {
    return Corners(transform->localToWorld(), out);
}

// The pivot is the local origin, so a flip mirrors about it. With width 2 and pivot 0.5, left is
// -1 and the fractions 0.25 to 1 give x from -0.5 to 1; flipX turns that into 0.5 to -1.
bool SpriteRenderer::Corners(const Transform::Affine& m, Vector2 out[4], float fx0, float fy0, float fx1,
                             float fy1) const {
    if (!sprite) return false;
    float w = sprite->sizeUnits.x, h = sprite->sizeUnits.y;
    float left = -sprite->pivot.x * w, bottom = -sprite->pivot.y * h;
    float x0 = left + fx0 * w, x1 = left + fx1 * w, y0 = bottom + fy0 * h, y1 = bottom + fy1 * h;
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    out[0] = m.Apply({x0, y0});
    out[1] = m.Apply({x1, y0});
    out[2] = m.Apply({x1, y1});
    out[3] = m.Apply({x0, y1});
    return true;
}

void SpriteRenderer::Draw(RenderBatch& batch, const WorldView& view) {
    Vector2 c[4];
    if (!Corners(drawnMatrix(), c)) return;
    Color tint{color.r * material.color.r, color.g * material.color.g, color.b * material.color.b,
               color.a * material.color.a};
    if (tint.a <= 0.002f) return;
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    // A sheared picture has unequal diagonals; half the longer one reaches every corner.
    float radius = std::max((c[2] - c[0]).magnitude(), (c[3] - c[1]).magnitude()) * 0.5f;
    if (!view.Visible(centre, radius)) return;
    const Sprite& s = *sprite;
    batch.Realise(s);
    // Blended, a clear pixel changes nothing: only the part with visible pixels is filled. Opaque
    // drawing writes every pixel, and the software renderer copies whole pictures.
    const bool part = material.blend != BlendMode::Opaque && !batch.software() &&
                      (s.visibleX0 > 0 || s.visibleY0 > 0 || s.visibleX1 < 1 || s.visibleY1 < 1);
    // The same fractions go to PicturePart below, so the smaller quad and its piece of the picture
    // match.
    if (part) Corners(drawnMatrix(), c, s.visibleX0, s.visibleY0, s.visibleX1, s.visibleY1);
    for (Vector2& p : c) p = view.ToPixel(p);
    if (part)
        batch.PicturePart(s, c, tint, material.blend, s.visibleX0, s.visibleY0, s.visibleX1, s.visibleY1);
    else
        batch.Picture(s, c, tint, material.blend);
}
