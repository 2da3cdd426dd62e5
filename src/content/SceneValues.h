#pragma once

// Tuning values of the scene: sizes, times and speeds set on scene objects and templates.
namespace SceneValues {
// Orthographic half-height of the camera in world units (the view is 11.25 x 20 units).
constexpr float kCameraHalfHeight = 10;
// Development overlay switches.
constexpr bool kShowFPS = false;
constexpr bool kShowDebugText = false;
}  // namespace SceneValues
