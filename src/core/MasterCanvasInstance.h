#pragma once

#include <vector>

#include "platform/Component.h"

class RectTransform;
class Transform;

// Marks the root rectangle of the user interface; the UI-size helpers measure the canvas from it. It can
// also lay the screens out side by side, three per row, for arranging them while building the game.
class MasterCanvasInstance : public Component {
public:
    RectTransform* rect = nullptr;
    float distanceWidth = 25.5f;
    float distanceHeight = 15;
    std::vector<RectTransform*> screens;
    RectTransform* currentTransform = nullptr;
    bool autoLayout = false;  // the layout switch set by SetAuto

    void Awake() override;
    void OnDestroy() override;

    // Searches the scene for the master canvas (on every call).
    static MasterCanvasInstance* Instance();
    // The root UI rectangle, or none without a master canvas.
    static RectTransform* Rect();

    // Puts `t` at world position (0, 0, 90).
    void ManualCenter(Transform* t);
    // When `t` is one of `screens` and not the current one: lays the screens out, moves them all so
    // that `t` is at the origin, and makes `t` fill its anchor box at scale 1.
    void AutoCenter(RectTransform* t);
    void SetAuto(bool flag);
    // Screen i goes to (distanceWidth * (i mod 3), -distanceHeight * (i div 3), 90).
    void Reset();

private:
    static inline MasterCanvasInstance* _instance = nullptr;
};
