#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class Camera;
class Graphic;
class RectTransform;
class RenderBatch;
struct RenderContext;

// The root of a UI tree. Lays its own RectTransform over the whole letterboxed view: the canvas is
// referenceResolution.y canvas units tall (1920) and as wide as the view's aspect makes it (1080 at 9:16);
// scaleFactor = view height in pixels / 1920. Root canvases draw after the world, on
// Graphics::overlayPasses(), by sortingOrder (higher on top; equal orders in creation order).
//
// Screen coordinates are view pixels, origin bottom-left, y up (as Input reports touches).
// ScreenSpaceOverlay: the tree's world space is screen pixels (the root sits at the view centre with
//   scale = scaleFactor).
// ScreenSpaceCamera: the tree's world space is the camera's world (the root follows the camera with
//   scale = camera height / 1920), so UI world positions compare directly with world objects.
// Either way a canvas unit has the same size on screen.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // ScreenSpaceCamera: the camera to follow (none: Camera::main()).
    Ref<Camera> worldCamera;
    // ScreenSpaceCamera: world z of the canvas in front of the camera.
    float planeDistance = 10;
    int sortingOrder = 0;
    Vector2 referenceResolution{1080, 1920};

    Canvas();
    ~Canvas() override;

    // View pixels per canvas unit.
    float scaleFactor() const;
    // The canvas rectangle in canvas units.
    Vector2 canvasSize() const;
    RectTransform* rectTransform() const;
    // No Canvas above this one.
    bool isRootCanvas() const;

    Vector2 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector2 world) const;
    // Sizes and places the root rectangle for the current view (done before each draw and hit test).
    void UpdateRoot();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateRoot(); }

    // The root canvas above (or on) `object`, or nullptr.
    static Canvas* RootOf(const GameObject* object);
    // A screen point in `rect`'s local space (through its root canvas). False when it has none.
    static bool ScreenToLocal(const RectTransform* rect, Vector2 screen, Vector2& local);
    // A point of `rect`'s local space on the screen; (0, 0) without a canvas.
    static Vector2 LocalToScreen(const RectTransform* rect, Vector2 local);

    // Draws every enabled root canvas (the overlay pass).
    static void DrawAll(RenderContext& ctx);
    // The topmost graphic with raycastTarget under a screen point, or nullptr.
    static Graphic* Raycast(Vector2 screen);
    // Enabled root canvases, back to front.
    static const std::vector<Canvas*>& sorted();
    // Canvas units per world unit of sprites (a 1-unit sprite is 96 canvas units, as in the world view).
    static constexpr float kUnitsPerWorldUnit = 96.f;

private:
    Camera* FollowedCamera() const;
    // World of the tree to render-target pixels.
    Transform::Affine WorldToPixel(const RenderContext& ctx) const;
    void DrawTree(Transform* t, float alpha, RenderBatch& batch, RenderContext& ctx,
                  const Transform::Affine& toPixel);
    Graphic* RaycastTree(Transform* t, Vector2 world, bool blocks) const;

    uint64_t serial_;
};
