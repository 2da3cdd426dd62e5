#pragma once

#include "core/MyBehaviour.h"

class Camera;

// Base of the game controller: registers the singleton and measures the camera at creation, and sets
// the frame-rate and input defaults on the first frame.
class BaseGameController : public MyBehaviour {
public:
    static inline BaseGameController* instance = nullptr;

    Camera* camera = nullptr;
    float cameraHeight = 0;
    float cameraWidth = 0;
    bool showDebugText = false;
    float debugTextDistance = 12;
    bool showFPS = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
};
