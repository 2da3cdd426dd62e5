/*
 * Turns a list of points into a strip of pixel positions, half widths, colours and texture
 * coordinates for DrawStrip. Draw makes two passes: the first puts the points in world space and
 * sums the distance between them, and the second needs that total to place width and colour along
 * the line.
 */
#include "platform/render/LineRenderer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Strip.h"
#include "platform/render/WorldView.h"

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(size_t(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Line("LineRenderer: position index " + std::to_string(index) + " out of range on " +
                  gameObject->name);
        return;
    }
    positions_[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[size_t(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::Draw(RenderBatch& batch, const WorldView& view) {
    int n = positionCount();
    if (n < 2 || material.color.a <= 0) return;
    // A loop repeats the first point at the end, so 4 points give 5 and i % n wraps to 0.
    int total = loop ? n + 1 : n;
    StripPoint* pts = StripScratch(total);
    Transform::Affine m = useWorldSpace ? Transform::Affine{} : drawnMatrix();
    // World positions first (kept in pos), with cumulative length in u for now.
    float length = 0;
    Vector2 prev{};
    for (int i = 0; i < total; ++i) {
        Vector2 w = m.Apply(Vector2(positions_[size_t(i % n)]));
        if (i > 0) length += (w - prev).magnitude();
        pts[i].pos = w;
        pts[i].u = length;
        prev = w;
    }
    const Color tint = material.color;
    const float tilingX = material.mainTextureScale.x, offsetX = material.mainTextureOffset.x;
    for (int i = 0; i < total; ++i) {
        // For points at (0,0), (3,0) and (3,4) the middle one gets 3/7. When the points coincide,
        // the index stands in for distance and avoids dividing by zero.
        float t = length > 0 ? pts[i].u / length : float(i) / float(total - 1);
        float width = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier;
        Color c = colorGradient.Evaluate(t);
        pts[i].color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        // A negative width counts as zero.
        pts[i].halfWidth = std::max(width, 0.f) * 0.5f * view.ppu;
        float along = textureMode == TextureMode::Stretch ? t : pts[i].u;
        pts[i].u = along * tilingX + offsetX;
        pts[i].pos = view.ToPixel(pts[i].pos);
    }
    DrawStrip(batch, pts, total, material.mainTexture, material.blend);
}
