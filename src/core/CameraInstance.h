#pragma once

#include "core/MyBehaviour.h"

class Camera;

// Gives the game the one scene camera and its visible world size, measured at creation.
class CameraInstance : public MyBehaviour {
public:
    Camera* mainCamera = nullptr;
    float cameraWidth_ = 0;
    float cameraHeigh_ = 0;

    void Awake() override;
    void OnDestroy() override;

    // The registered instance's camera, or the engine's main camera when none is registered.
    static Camera* camera();
    // Visible world width and height; computed from `camera()` now when no instance is registered.
    static float cameraWidth();
    static float cameraHeight();

private:
    static inline CameraInstance* instance = nullptr;
};
