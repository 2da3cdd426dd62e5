/*
 * Turns a line of pixel points into quads for the batch. DrawStrip first computes one sideways
 * offset per point, shared by the segments on both sides so that they meet without a gap, then
 * passes each segment whole or cut to Piece, which interpolates position, offset and colour. The
 * two working lists are shared by all strips and keep their size between calls.
 */
#include "platform/render/Strip.h"

#include <cmath>
#include <vector>

#include "platform/render/RenderBatch.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"

namespace {
std::vector<StripPoint> g_scratch;
std::vector<Vector2> g_offsets;
constexpr int kMaxPiecesPerSegment = 256;

Vector2 Perp(Vector2 d) {
    return {-d.y, d.x};
}

// Emits one piece of a segment between fractions fa and fb as its own quad.
void Piece(RenderBatch& batch, const StripPoint& a, const StripPoint& b, Vector2 offA, Vector2 offB, float fa,
           float fb, float ua, float ub, const Sprite& tex) {
    Vector2 pa = a.pos + (b.pos - a.pos) * fa, pb = a.pos + (b.pos - a.pos) * fb;
    Vector2 oa = offA + (offB - offA) * fa, ob = offA + (offB - offA) * fb;
    Color ca = Color::Lerp(a.color, b.color, fa), cb = Color::Lerp(a.color, b.color, fb);
    float du = tex.u1 - tex.u0;
    float Ua = tex.u0 + ua * du, Ub = tex.u0 + ub * du;
    int i0 = batch.Vertex(pa + oa, ca, Ua, tex.v0);
    int i1 = batch.Vertex(pb + ob, cb, Ub, tex.v0);
    int i2 = batch.Vertex(pb - ob, cb, Ub, tex.v1);
    int i3 = batch.Vertex(pa - oa, ca, Ua, tex.v1);
    batch.Quad(i0, i1, i2, i3);
}
}  // namespace

// The pointer holds until a call asks for more points than before, which may move the list. Old
// values are not cleared, so the caller must fill every point it uses.
StripPoint* StripScratch(int count) {
    if (g_scratch.size() < size_t(count)) g_scratch.resize(size_t(count));
    return g_scratch.data();
}

void DrawStrip(RenderBatch& batch, const StripPoint* pts, int n, const Sprite* texture, BlendMode blend) {
    if (n < 2) return;
    const Sprite& tex = texture && texture->texture ? *texture : *SpriteLibrary::white();
    const bool tiled = texture && texture->texture && !texture->placeholder;
    batch.Use(tex.texture, blend);

    // Mitred offsets; zero-length segments borrow the direction of their neighbours.
    if (g_offsets.size() < size_t(n)) g_offsets.resize(size_t(n));
    auto dirAt = [&](int i) {  // direction of segment i -> i+1, or zero
        Vector2 d = pts[i + 1].pos - pts[i].pos;
        float m = d.magnitude();
        return m > 1e-4f ? d / m : Vector2{};
    };
    Vector2 lastDir{};
    for (int i = 0; i < n; ++i) {
        Vector2 dn = i + 1 < n ? dirAt(i) : Vector2{};
        Vector2 dp = i > 0 ? dirAt(i - 1) : Vector2{};
        if (dp == Vector2{}) dp = dn;
        if (dn == Vector2{}) dn = dp;
        if (dn == Vector2{}) dn = dp = lastDir;
        if (dn == Vector2{}) dn = dp = Vector2{1, 0};
        lastDir = dn;
        Vector2 np = Perp(dp), nn = Perp(dn), m = (np + nn).normalized();
        // On a full reversal the two normals cancel out, so the outgoing one is used.
        if (m == Vector2{}) m = nn;
        // Dividing by the cosine keeps the width even through a bend: a right angle gives 1.41
        // half widths. The floor of 0.3 limits sharp spikes to about 3.3.
        float cosHalf = std::max(Vector2::Dot(m, nn), 0.3f);
        g_offsets[size_t(i)] = m * (pts[i].halfWidth / cosHalf);
    }

    for (int i = 0; i + 1 < n; ++i) {
        const StripPoint &a = pts[i], &b = pts[i + 1];
        if (a.halfWidth <= 0 && b.halfWidth <= 0) continue;
        Vector2 oa = g_offsets[size_t(i)], ob = g_offsets[size_t(i + 1)];
        if (!tiled) {
            Piece(batch, a, b, oa, ob, 0, 1, 0, 1, tex);
            continue;
        }
        // Cut at every whole u between the two ends so each piece lies inside one repeat.
        float ua = a.u, ub = b.u;
        float lo = std::min(ua, ub), hi = std::max(ua, ub);
        // From u 0.4 to 2.3 the cuts are at 1 and 2, giving pieces 0.4 to 1, 0 to 1 and 0 to 0.3.
        // From 1 to 2 there is no cut, as the ends are excluded.
        int first = int(std::floor(lo)) + 1, last = int(std::ceil(hi)) - 1;
        if (last - first + 1 > kMaxPiecesPerSegment) last = first + kMaxPiecesPerSegment - 1;
        float span = ub - ua;
        float f0 = 0;
        int steps = last >= first ? last - first + 1 : 0;
        for (int s = 0; s <= steps; ++s) {
            float f1 = 1;
            if (s < steps) {
                // When u falls along the segment the cuts are taken from the highest down, so the
                // fractions still rise from 0 to 1.
                int k = ub >= ua ? first + s : last - s;
                f1 = span != 0 ? (float(k) - ua) / span : 1;
            }
            // The repeat is chosen by the middle of the piece, because an end on a whole number
            // could round to either side.
            float um = ua + span * (f0 + f1) * 0.5f, base = std::floor(um);
            Piece(batch, a, b, oa, ob, f0, f1, ua + span * f0 - base, ua + span * f1 - base, tex);
            f0 = f1;
        }
    }
}
