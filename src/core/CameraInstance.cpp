/*
 * Answers which camera the game uses and how much of the world it shows. Static getters prefer the
 * registered instance and fall back to the platform's main camera without one.
 */
#include "core/CameraInstance.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

void CameraInstance::Awake() {
    // The first instance keeps the role; a later one logs a warning and measures the first one's
    // camera.
    if (!instance)
        instance = this;
    else
        Log::Line("Warning CameraInstance");
    Camera* cam = instance->mainCamera ? instance->mainCamera : Camera::main();
    if (!cam) return;
    cameraWidth_ = 2 * cam->orthographicSize * cam->aspect();
    cameraHeigh_ = 2 * cam->orthographicSize;
}

void CameraInstance::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Camera* CameraInstance::camera() {
    if (instance && instance->mainCamera) return instance->mainCamera;
    return Camera::main();
}

float CameraInstance::cameraWidth() {
    // Measured once in Awake, so later zoom changes don't show here.
    if (instance) return instance->cameraWidth_;
    Camera* cam = camera();
    return cam ? 2 * cam->orthographicSize * cam->aspect() : 0;
}

float CameraInstance::cameraHeight() {
    if (instance) return instance->cameraHeigh_;
    Camera* cam = camera();
    return cam ? 2 * cam->orthographicSize : 0;
}
