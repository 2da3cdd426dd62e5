#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/DrawnPose.h"

// Orthographic 2D camera looking down -z at its object's position. orthographicSize is the half-height
// of the view in world units; aspect is width / height of the view (9:16 portrait by default).
// Screen coordinates are pixels of the letterboxed view, origin bottom-left, y up.
class Camera : public Component {
public:
    float orthographicSize = 10;
    Color backgroundColor{0.11f, 0.13f, 0.2f, 1};

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    // The scene's main camera: the first enabled camera tagged "MainCamera", else the first enabled one
    // (in the order they were enabled). Reads a registry kept by the cameras; no scene search.
    static Camera* main();

    // Where to draw the view from: blended from the pose before the frame's last step (DrawnPose).
    Vector3 drawnPosition() const;
    void RecordDrawnPose() { drawnPose_.Record(*transform); }

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    // View size in pixels used when no renderer is present (the portrait reference resolution).
    static constexpr int kDefaultPixelWidth = 1080;
    static constexpr int kDefaultPixelHeight = 1920;

private:
    DrawnPose drawnPose_;
};
