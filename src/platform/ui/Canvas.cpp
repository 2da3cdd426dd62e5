/*
 * Keeps the enabled canvases in one global list and runs both drawing and hit testing over it.
 * UpdateRoot first fits a root rectangle to the current view; DrawAll then walks each root's tree
 * parent before child, back canvas first, while Raycast starts from the front canvas and tries
 * children before their parent. Group alpha and touch blocking are handed down as arguments during
 * these walks. ScreenToWorld, WorldToScreen and WorldToPixel must agree with the placement
 * UpdateRoot chooses, including its fallback to screen pixels when no camera is found.
 */
#include "platform/ui/Canvas.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {
std::vector<Canvas*> g_canvases;  // enabled canvases, kept sorted back to front
uint64_t g_serial = 0;
bool g_passRegistered = false;

// The default size keeps scale and layout usable, with no division by zero, while there is no
// context with a view.
Vector2 ViewSize() {
    RenderContext* ctx = Graphics::context();
    if (ctx && ctx->viewW > 0 && ctx->viewH > 0) return {float(ctx->viewW), float(ctx->viewH)};
    return {float(Camera::kDefaultPixelWidth), float(Camera::kDefaultPixelHeight)};
}
}  // namespace

// One pass draws all canvases, so only the first canvas created registers it.
Canvas::Canvas() : serial_(++g_serial) {
    if (!g_passRegistered) {
        g_passRegistered = true;
        Graphics::overlayPasses().push_back([](RenderContext& ctx) { Canvas::DrawAll(ctx); });
    }
    EventSystem::Install();
}

Canvas::~Canvas() {
    g_canvases.erase(std::remove(g_canvases.begin(), g_canvases.end(), this), g_canvases.end());
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject->AddComponent<RectTransform>();
    UpdateRoot();
}

void Canvas::OnEnable() {
    g_canvases.push_back(this);
}

void Canvas::OnDisable() {
    g_canvases.erase(std::remove(g_canvases.begin(), g_canvases.end(), this), g_canvases.end());
}

// Returns the live list, so no canvas may be enabled or disabled during a walk over it. Nested
// canvases are in it as well, which is why DrawAll and Raycast test isRootCanvas.
const std::vector<Canvas*>& Canvas::sorted() {
    // Insertion sort by (sortingOrder, creation): sorting orders may change at any time, the list is
    // short and nearly always sorted already, and nothing is allocated.
    auto before = [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->serial_ < b->serial_;
    };
    for (size_t i = 1; i < g_canvases.size(); ++i)
        for (size_t j = i; j > 0 && before(g_canvases[j], g_canvases[j - 1]); --j)
            std::swap(g_canvases[j - 1], g_canvases[j]);
    return g_canvases;
}

// Only the reference height counts: a view 1280 pixels tall over 1920 units gives 0.667. A height
// of 1 or less falls back to 1920.
float Canvas::scaleFactor() const {
    float refH = referenceResolution.y > 1 ? referenceResolution.y : 1920.f;
    return ViewSize().y / refH;
}

Vector2 Canvas::canvasSize() const {
    Vector2 v = ViewSize();
    float s = scaleFactor();
    return {v.x / s, v.y / s};
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform->parent(); p; p = p->parent())
        if (p->gameObject->GetComponent<Canvas>()) return false;
    return true;
}

Camera* Canvas::FollowedCamera() const {
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

void Canvas::UpdateRoot() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 size = canvasSize();
    if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
    if (!(rt->pivot() == Vector2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    Vector3 pos;
    float scale;
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? FollowedCamera() : nullptr;
    if (cam) {
        Vector3 c = cam->transform->position();
        pos = {c.x, c.y, c.z + planeDistance};
        // orthographicSize is half the camera's height, so 10 over a 1920-unit canvas gives 20 /
        // 1920, about 0.0104 world units per canvas unit.
        scale = 2.f * cam->orthographicSize / size.y;
    } else {
        Vector2 v = ViewSize();
        pos = {v.x * 0.5f, v.y * 0.5f, 0};
        scale = scaleFactor();
    }
    transform->SetPosition(pos);
    Vector3 ps = transform->parent() ? transform->parent()->lossyScale() : Vector3::one();
    // localScale is relative to the parent, so a wanted 0.5 under a parent scaled by 2 is stored
    // as 0.25. A near-zero parent scale is not divided by, which avoids infinities.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-6f ? a : a / b; };
    transform->localScale = {div(scale, ps.x), div(scale, ps.y), 1};
    transform->localEulerAngles = {};
    rt->Apply();
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (Camera* cam = FollowedCamera()) {
            Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
            return {w.x, w.y};
        }
    return screen;
}

Vector2 Canvas::WorldToScreen(Vector2 world) const {
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (Camera* cam = FollowedCamera()) {
            Vector3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
            return {s.x, s.y};
        }
    return world;
}

Transform::Affine Canvas::WorldToPixel(const RenderContext& ctx) const {
    // Screen (y up, view-relative) to render-target pixels (y down).
    Transform::Affine screenToPixel;
    // Screen y 0 is the bottom edge, so it maps to viewY + viewH, and a larger y moves up the
    // target.
    screenToPixel.a = 1;
    screenToPixel.d = -1;
    screenToPixel.tx = float(ctx.viewX);
    screenToPixel.ty = float(ctx.viewY + ctx.viewH);
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (Camera* cam = FollowedCamera()) {
            Vector3 c = cam->transform->position();
            // Pixels per world unit: 1280 pixels over a half-height of 10 gives 64. The offsets
            // below put the camera's position at the view centre.
            float k = float(ctx.viewH) / (2.f * cam->orthographicSize);
            Transform::Affine worldToScreen;
            worldToScreen.a = worldToScreen.d = k;
            worldToScreen.tx = float(ctx.viewW) * 0.5f - c.x * k;
            worldToScreen.ty = float(ctx.viewH) * 0.5f - c.y * k;
            return screenToPixel * worldToScreen;
        }
    return screenToPixel;
}

// The walk does not stop at the first canvas: each higher one replaces it, so nested canvases
// resolve to the outermost.
Canvas* Canvas::RootOf(const GameObject* object) {
    Canvas* found = nullptr;
    for (const Transform* t = object ? object->transform : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject->GetComponent<Canvas>()) found = c;
    return found;
}

// On false, local keeps the caller's value.
bool Canvas::ScreenToLocal(const RectTransform* rect, Vector2 screen, Vector2& local) {
    if (!rect) return false;
    Canvas* c = RootOf(rect->gameObject);
    if (!c) return false;
    local = rect->WorldToLocal(c->ScreenToWorld(screen));
    return true;
}

Vector2 Canvas::LocalToScreen(const RectTransform* rect, Vector2 local) {
    if (!rect) return {};
    Canvas* c = RootOf(rect->gameObject);
    if (!c) return {};
    return c->WorldToScreen(rect->transform->localToWorld().Apply(local));
}

// ---- drawing and hit testing ------------------------------------------------------------------------

void Canvas::DrawTree(Transform* t, float alpha, RenderBatch& batch, RenderContext& ctx,
                      const Transform::Affine& toPixel) {
    GameObject* g = t->gameObject;
    if (!g->activeSelf()) return;
    RectTransform* rt = nullptr;
    // Groups are gathered in a pass of their own, so they affect the object's graphics whatever
    // the component order. A group at 0.5 under a parent at 0.5 gives 0.25, or 0.5 with
    // ignoreParentGroups.
    for (auto& c : g->components()) {
        if (auto* r = dynamic_cast<RectTransform*>(c.get())) rt = r;
        if (auto* cg = dynamic_cast<CanvasGroup*>(c.get()); cg && cg->enabled())
            alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
    }
    if (alpha <= 0.001f) return;  // an invisible subtree costs nothing
    if (rt) rt->Apply();
    bool matrixReady = false;
    UIDrawContext dc;
    for (auto& c : g->components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (!gr || !gr->isActiveAndEnabled()) continue;
        if (!matrixReady) {
            dc.batch = &batch;
            dc.renderer = ctx.sdl;
            dc.canvasScale = scaleFactor();
            dc.alpha = alpha;
            dc.toPixel = toPixel * t->localToWorld();
            matrixReady = true;
        }
        gr->Draw(dc);
    }
    // Children come after the object's own graphics, so they cover it, and later siblings cover
    // earlier ones.
    for (Transform* ch : t->children()) DrawTree(ch, alpha, batch, ctx, toPixel);
}

void Canvas::DrawAll(RenderContext& ctx) {
    if (!ctx.sdl || ctx.viewW <= 0 || ctx.viewH <= 0) return;
    static RenderBatch batch;
    SDL_Rect oldClip;
    SDL_bool clipped = SDL_RenderIsClipEnabled(ctx.sdl);
    SDL_RenderGetClipRect(ctx.sdl, &oldClip);
    SDL_Rect view{ctx.viewX, ctx.viewY, ctx.viewW, ctx.viewH};
    SDL_RenderSetClipRect(ctx.sdl, &view);
    batch.Begin(ctx.sdl, ctx.software);
    for (Canvas* c : sorted()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->UpdateRoot();
        c->DrawTree(c->transform, 1.f, batch, ctx, c->WorldToPixel(ctx));
    }
    // The flush comes before the clip is restored, so that what is still batched is drawn inside
    // the view.
    batch.Flush();
    SDL_RenderSetClipRect(ctx.sdl, clipped ? &oldClip : nullptr);
}

Graphic* Canvas::RaycastTree(Transform* t, Vector2 world, bool blocks) const {
    GameObject* g = t->gameObject;
    if (!g->activeSelf()) return nullptr;
    RectTransform* rt = nullptr;
    for (auto& c : g->components()) {
        if (auto* r = dynamic_cast<RectTransform*>(c.get())) rt = r;
        // A group that ignores its parents can turn blocking back on: under a parent that switched
        // it off, (true || false) && true is true.
        if (auto* cg = dynamic_cast<CanvasGroup*>(c.get()); cg && cg->enabled())
            blocks = (cg->ignoreParentGroups || blocks) && cg->blocksRaycasts;
    }
    if (rt) rt->Apply();
    const auto& kids = t->children();
    for (size_t i = kids.size(); i-- > 0;)
        if (Graphic* hit = RaycastTree(kids[i], world, blocks)) return hit;
    // Tested after the children, since one of them may have turned blocking on again.
    if (!blocks) return nullptr;
    for (auto& c : g->components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (!gr || !gr->raycastTarget || !gr->isActiveAndEnabled()) continue;
        // The inverse matrix carries the world point into the object's local space, rotation and
        // scale included.
        if (gr->Raycast(t->localToWorld().Inverse().Apply(world))) return gr;
    }
    return nullptr;
}

Graphic* Canvas::Raycast(Vector2 screen) {
    const auto& list = sorted();
    for (size_t i = list.size(); i-- > 0;) {
        Canvas* c = list[i];
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // A hit test can come before this frame's LateUpdate, so the root is fitted again to avoid
        // testing an old layout.
        c->UpdateRoot();
        if (Graphic* hit = c->RaycastTree(c->transform, c->ScreenToWorld(screen), true)) return hit;
    }
    return nullptr;
}
