#include "core/GameController.h"

#include "core/CameraInstance.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"

void GameController::Start() {
    BaseGameController::Start();
    MeasurePlayZone();
    PlaceBorders();
}

void GameController::MeasurePlayZone() {
    Camera* cam = CameraInstance::camera();
    Vector3 c = cam ? cam->transform->position() : Vector3{};
    float halfW = CameraInstance::cameraWidth() / 2, halfH = CameraInstance::cameraHeight() / 2;
    playZone.right = c.x + halfW;
    playZone.left = c.x - halfW;
    playZone.top = c.y + halfH;
    playZone.bottom = c.y - halfH;
}

void GameController::PlaceBorders() {
    const PlayZone& z = playZone;
    if (borderLeft) borderLeft->transform->SetPosition({-(z.right + 5), 0, 0});
    if (borderRight) borderRight->transform->SetPosition({z.right + 5, 0, 0});
    if (borderTop) borderTop->transform->SetPosition({0, z.top + 5, 0});
    if (borderBottom) borderBottom->transform->SetPosition({0, -0.5f - z.top, 0});
    if (borderLeftNear) {
        float w = borderLeftNear->size.x * std::fabs(borderLeftNear->transform->lossyScale().x);
        borderLeftNear->transform->SetPosition({-z.right - w / 2, 0, 0});
    }
    if (borderRightNear) {
        float w = borderRightNear->size.x * std::fabs(borderRightNear->transform->lossyScale().x);
        borderRightNear->transform->SetPosition({z.right + w / 2, 0, 0});
    }
}
