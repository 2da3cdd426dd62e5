/*
 * Converts points between view pixels, the 0 to 1 viewport and world units, and picks the main
 * camera from a registry of enabled ones. Conversions use the transform's own position, not the
 * blended drawn one, and pass z through. OnEnable, OnDisable and the destructor keep the registry
 * current for main().
 */
#include "platform/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/RenderContext.h"

int Camera::pixelWidth() const {
    RenderContext* ctx = Graphics::context();
    return ctx && ctx->viewW > 0 ? ctx->viewW : kDefaultPixelWidth;
}

int Camera::pixelHeight() const {
    RenderContext* ctx = Graphics::context();
    return ctx && ctx->viewH > 0 ? ctx->viewH : kDefaultPixelHeight;
}

float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform->position();
    float h = orthographicSize, w = orthographicSize * aspect();
    // Maps 0..1 to -1..1 around the centre: with size 10 and aspect 0.5625, x = 0.75 lands 0.5 *
    // 5.625 = 2.8125 units right of it.
    return {c.x + (v.x * 2 - 1) * w, c.y + (v.y * 2 - 1) * h, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 c = transform->position();
    float h = orthographicSize, hw = orthographicSize * aspect();
    float vx = ((w.x - c.x) / hw + 1) * 0.5f, vy = ((w.y - c.y) / h + 1) * 0.5f;
    return {vx * float(pixelWidth()), vy * float(pixelHeight()), w.z};
}

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
void Forget(Camera* c) {
    auto& v = Cameras();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

Camera::~Camera() {
    // Leaves no dangling pointer in the registry, even if OnDisable never ran.
    Forget(this);
}

void Camera::OnEnable() {
    // Removing first prevents a double entry and puts a re-enabled camera last in main()'s order.
    Forget(this);
    Cameras().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

Camera* Camera::main() {
    Camera* any = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject->CompareTag("MainCamera")) return c;
        if (!any) any = c;
    }
    return any;
}

Vector3 Camera::drawnPosition() const {
    Transform::Affine m = drawnPose_.Blend(*transform);
    return {m.tx, m.ty, transform->position().z};
}
