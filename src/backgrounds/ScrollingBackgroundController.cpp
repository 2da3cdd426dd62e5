/*
 * Drives one background layer through its tile scroller: the layer is placed and given a speed at
 * the start, and later picture changes and on/off switching are passed on. The scroller reference
 * is tested before each use, so a layer without one is still placed but does not scroll. The speed
 * passed down is the layer's base speed times a shared factor, which keeps the ratio between
 * layers fixed.
 */
#include "backgrounds/ScrollingBackgroundController.h"

#include <string>

#include "backgrounds/ScrollerController.h"
#include "core/BaseGameController.h"
#include "core/CameraInstance.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "toolkit/Helpers.h"

namespace {
// Takes half the view off the camera's position; without a camera the origin serves as the centre.
Vector2 CameraCorner() {
    Camera* cam = CameraInstance::camera();
    Vector3 c = cam ? cam->transform->position() : Vector3{};
    return {c.x - CameraInstance::cameraWidth() / 2, c.y - CameraInstance::cameraHeight() / 2};
}
}  // namespace

void ScrollingBackgroundController::ManualStart(float speed) {
    // The play zone is the camera's visible rectangle; scenes without a game controller (the
    // backgrounds viewer) measure it from the camera directly.
    BaseGameController* game = BaseGameController::instance;
    Vector2 corner = game ? Vector2{game->playZone.left, game->playZone.bottom} : CameraCorner();
    transform->SetPosition({corner.x, corner.y, 0});
    if (ScrollerController* s = scrollerController.get()) s->ManualStart();
    ApplySpeed(speed);
}

void ScrollingBackgroundController::ApplySpeed(float speed) {
    // The factor is applied to baseSpeed, not to the current speed, so repeated calls do not
    // compound: base 2 at factor 1.5 gives 3 every time.
    if (ScrollerController* s = scrollerController.get()) s->scrollSpeed = baseSpeed * speed;
}

void ScrollingBackgroundController::SetSpriteId(int id) {
    if (id < 0 || id >= int(sprites.size()) || !sprites[size_t(id)]) {
        Log::Line("Can't find picture set " + std::to_string(id) + " in " + Helpers::GoInfo(this));
        return;
    }
    if (ScrollerController* s = scrollerController.get()) s->SetSprite(sprites[size_t(id)]);
}

void ScrollingBackgroundController::Activate() {
    if (ScrollerController* s = scrollerController.get()) s->Activate();
}

void ScrollingBackgroundController::Deactivate() {
    if (ScrollerController* s = scrollerController.get()) s->Deactivate();
}
