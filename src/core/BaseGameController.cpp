#include "core/BaseGameController.h"

#include "core/CameraInstance.h"
#include "platform/Camera.h"
#include "platform/Time.h"

void BaseGameController::Awake() {
    instance = this;
    camera = CameraInstance::camera();
    if (camera) {
        cameraHeight = 2 * camera->orthographicSize;
        cameraWidth = cameraHeight * camera->aspect();
    }
}

void BaseGameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BaseGameController::Start() {
    Time::SetTimeScale(1);
    Time::targetFrameRate = 60;
}
