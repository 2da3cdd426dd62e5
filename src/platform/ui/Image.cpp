/*
 * Turns a rectangle into textured or flat-coloured triangles for the render batch. Draw takes the
 * rectangle from DrawRect, chooses a plain quad, a nine-slice grid or a partial fill polygon, and
 * maps the points to pixels through the draw context. Separately, images marked opaque sit in one
 * static list, which a hook in Graphics::viewCovers searches for one that hides the view.
 * CoversView mirrors the conditions of drawing, so a change to how Draw paints must be matched
 * there.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace {
struct UvBox {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 at the top of the picture
};

UvBox UvOf(const Sprite* s) {
    if (!s) return {};
    return {s->u0, s->v0, s->u1, s->v1};
}

// A local point of `r` mapped onto the picture's texture coordinates.
void UvAt(const Rect& r, const UvBox& uv, Vector2 p, float& u, float& v) {
    float fx = r.width != 0 ? (p.x - r.x) / r.width : 0;
    float fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
    u = uv.u0 + (uv.u1 - uv.u0) * fx;
    // Local y points up while v runs down the picture, so the bottom of the rect takes v1 and the
    // top v0. With v0 0 and v1 1, a quarter of the way up gives 0.75.
    v = uv.v1 + (uv.v0 - uv.v1) * fy;
}

// The point where a ray from the centre of `r` at `degrees` leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float dx = std::cos(rad), dy = std::sin(rad);
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // A ray nearly parallel to a pair of sides gets a huge distance that loses the min below. In a
    // 100 x 50 rect at 45 degrees tx is about 70.7 and ty 35.4, so the ray leaves through the top,
    // 25 right of the centre.
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    Vector2 c = r.center();
    return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

namespace {
// Images made opaque, in the order they were made so; few (the backdrops).
std::vector<Image*>& Opaque() {
    static std::vector<Image*> images;
    return images;
}
}  // namespace

Image::~Image() {
    // The list holds raw pointers, so a destroyed image must leave it.
    SetOpaque(false);
}

void Image::SetOpaque(bool opaque) {
    if (opaque == opaque_) return;
    opaque_ = opaque;
    auto& list = Opaque();
    if (opaque) {
        list.push_back(this);
        static bool registered = false;
        if (!registered) {
            registered = true;
            Graphics::viewCovers().push_back([] { return Image::AnyCoversView(); });
        }
    } else {
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

bool Image::AnyCoversView() {
    for (const Image* i : Opaque())
        if (i->CoversView()) return true;
    return false;
}

bool Image::CoversView() const {
    if (!opaque_ || !isActiveAndEnabled() || (sprite && sprite->placeholder)) return false;
    // A nine-slice is drawn blended and may lack its centre, so it does not count. A Filled image
    // at fillAmount 1 is drawn as the plain quad and does.
    if (type == Type::Sliced || (type == Type::Filled && fillAmount < 1)) return false;
    Canvas* canvas = Canvas::RootOf(gameObject);
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    if (!gameObject->activeInHierarchy()) return false;
    if (color.a * tint.a * CanvasGroup::Of(gameObject).alpha < 0.999f) return false;
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // The drawn rect, not the layout rect: preserveAspect can leave bars at the sides.
    Rect r = DrawRect();
    Vector2 p[4] = {
        Canvas::LocalToScreen(rt, {r.xMin(), r.yMin()}), Canvas::LocalToScreen(rt, {r.xMax(), r.yMin()}),
        Canvas::LocalToScreen(rt, {r.xMax(), r.yMax()}), Canvas::LocalToScreen(rt, {r.xMin(), r.yMax()})};
    // Upright only: a turned picture leaves corners of the view open.
    const float eps = 0.5f;
    if (std::fabs(p[0].y - p[1].y) > eps || std::fabs(p[0].x - p[3].x) > eps) return false;
    Vector2 view = canvas->canvasSize() * canvas->scaleFactor();
    // Sorted because a mirrored image swaps its corners. The last line allows half a pixel of
    // rounding: for a view 1920 wide, 0.5 to 1919.5 is enough.
    float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
    float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
    return x0 <= eps && y0 <= eps && x1 >= view.x - eps && y1 >= view.y - eps;
}

BlendMode Image::Blend(Color c) const {
    // An image that is fading still needs blending, so the unblended mode waits for full alpha,
    // groups included, with the same 0.999 limit as CoversView.
    return opaque_ && c.a >= 0.999f ? BlendMode::Opaque : BlendMode::Alpha;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->SetSizeDelta(sprite->sizeUnits * Canvas::kUnitsPerWorldUnit);
}

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->sizeUnits.y <= 0 || r.height <= 0)
        return r;
    float spriteRatio = sprite->sizeUnits.x / sprite->sizeUnits.y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    // The rect is wider than the sprite, so height decides. A square sprite in a 200 x 100 rect
    // becomes 100 wide, and pivot.x shares out the spare 100: 0 keeps it left, 0.5 moves it by 50.
    if (rectRatio > spriteRatio) {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Draw(UIDrawContext& ctx) {
    Color c = DrawColor(ctx);
    if (c.a <= 0.001f) return;
    Rect r = DrawRect();
    if (r.width == 0 || r.height == 0) return;
    if (type == Type::Sliced && sprite) {
        DrawSliced(ctx, r, c);
        return;
    }
    if (type == Type::Filled && fillAmount < 1) {
        DrawFilled(ctx, r, c);
        return;
    }
    Vector2 corners[4] = {ctx.Px({r.xMin(), r.yMin()}), ctx.Px({r.xMax(), r.yMin()}),
                          ctx.Px({r.xMax(), r.yMax()}), ctx.Px({r.xMin(), r.yMax()})};
    if (sprite) {
        ctx.batch->Picture(*sprite, corners, c, Blend(c));
        return;
    }
    RenderBatch& b = *ctx.batch;
    b.Use(nullptr, Blend(c));
    int i0 = b.Vertex(corners[0], c, 0, 0), i1 = b.Vertex(corners[1], c, 0, 0);
    int i2 = b.Vertex(corners[2], c, 0, 0), i3 = b.Vertex(corners[3], c, 0, 0);
    b.Quad(i0, i1, i2, i3);
}

void Image::DrawSliced(UIDrawContext& ctx, const Rect& r, Color c) {
    const float k = Canvas::kUnitsPerWorldUnit * borderScale;
    float bl = border.left * sprite->sizeUnits.x * k, br = border.right * sprite->sizeUnits.x * k;
    float bb = border.bottom * sprite->sizeUnits.y * k, bt = border.top * sprite->sizeUnits.y * k;
    // Borders wider than the rect shrink together so the picture never folds over.
    if (bl + br > r.width && bl + br > 0) {
        // Two 60-unit borders in a 90-unit width give 0.75, so each becomes 45 and the middle
        // column has no width.
        float s = r.width / (bl + br);
        bl *= s;
        br *= s;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float s = r.height / (bb + bt);
        bb *= s;
        bt *= s;
    }
    const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    UvBox uv = UvOf(sprite);
    // Texture cuts follow the border fractions even when the strips were shrunk, so corners are
    // squeezed rather than cropped.
    const float us[4] = {uv.u0, uv.u0 + (uv.u1 - uv.u0) * border.left, uv.u1 - (uv.u1 - uv.u0) * border.right,
                         uv.u1};
    const float vs[4] = {uv.v1, uv.v1 + (uv.v0 - uv.v1) * border.bottom, uv.v0 - (uv.v0 - uv.v1) * border.top,
                         uv.v0};
    RenderBatch& b = *ctx.batch;
    b.Use(sprite->texture, BlendMode::Alpha);
    int idx[4][4];
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) idx[y][x] = b.Vertex(ctx.Px({xs[x], ys[y]}), c, us[x], vs[y]);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            b.Quad(idx[y][x], idx[y][x + 1], idx[y + 1][x + 1], idx[y + 1][x]);
        }
}

void Image::DrawFilled(UIDrawContext& ctx, const Rect& r, Color c) {
    Vector2 poly[8];
    int n = FillPolygon(r, fillMethod, fillOrigin, fillClockwise, fillAmount, poly);
    if (n < 3) return;
    UvBox uv = UvOf(sprite);
    RenderBatch& b = *ctx.batch;
    b.Use(sprite ? sprite->texture : nullptr, BlendMode::Alpha);
    int first = -1;
    for (int i = 0; i < n; ++i) {
        float u, v;
        // Coordinates come from the full rect r, so a partial fill reveals part of the picture
        // instead of squeezing all of it in.
        UvAt(r, uv, poly[i], u, v);
        int id = b.Vertex(ctx.Px(poly[i]), c, u, v);
        if (i == 0) first = id;
    }
    // Needs the ids to be consecutive, so nothing else may add vertices between the calls above.
    for (int i = 1; i + 1 < n; ++i) b.Triangle(first, first + i, first + i + 1);
}

int Image::FillPolygon(const Rect& r, FillMethod method, int origin, bool clockwise, float amount,
                       Vector2 out[8]) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return 0;
    if (method == FillMethod::Horizontal) {
        float w = r.width * amount;
        float x0 = origin == Origin::Right ? r.xMax() - w : r.xMin();
        out[0] = {x0, r.yMin()};
        out[1] = {x0 + w, r.yMin()};
        out[2] = {x0 + w, r.yMax()};
        out[3] = {x0, r.yMax()};
        return 4;
    }
    if (method == FillMethod::Vertical) {
        float h = r.height * amount;
        float y0 = origin == Origin::Top ? r.yMax() - h : r.yMin();
        out[0] = {r.xMin(), y0};
        out[1] = {r.xMax(), y0};
        out[2] = {r.xMax(), y0 + h};
        out[3] = {r.xMin(), y0 + h};
        return 4;
    }
    // Radial: a fan from the centre, from the start edge's midpoint through the corners the sweep passes.
    static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.f;
    // Angles grow counter-clockwise with y up, so clockwise counts down.
    float dir = clockwise ? -1.f : 1.f;
    int n = 0;
    out[n++] = r.center();
    out[n++] = EdgePoint(r, start);
    float cornerAngle[4];
    Vector2 cornerPoint[4] = {
        {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}, {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}};
    float along[4];
    Vector2 c = r.center();
    for (int i = 0; i < 4; ++i) {
        cornerAngle[i] = std::atan2(cornerPoint[i].y - c.y, cornerPoint[i].x - c.x) * Mathf::Rad2Deg;
        // How far the sweep turns before it meets this corner, from 0 up to 360. In a square,
        // clockwise from the bottom (-90), the bottom-left corner at -135 gives 45 and the
        // bottom-right at -45 gives 315.
        along[i] = Mathf::Repeat(dir * (cornerAngle[i] - start), 360.f);
    }
    // The corners in the order the sweep meets them.
    int order[4] = {0, 1, 2, 3};
    std::sort(order, order + 4, [&](int a, int b) { return along[a] < along[b]; });
    // A corner that coincides with the start or end of the sweep is left out, since EdgePoint adds
    // that point already. Half a turn on that square takes the two left corners and ends at the
    // top midpoint: 5 points in all.
    for (int i : order)
        if (along[i] > 1e-4f && along[i] < sweep - 1e-4f) out[n++] = cornerPoint[i];
    out[n++] = EdgePoint(r, start + dir * sweep);
    return n;
}
