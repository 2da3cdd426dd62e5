#pragma once

#include "platform/Component.h"

// Alpha and input switches for a UI element and everything under it. Alphas of nested groups multiply;
// a group with ignoreParentGroups stops the walk. A subtree whose alpha is 0 is not drawn.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Off: selectables below are not interactable (buttons show their disabled look and ignore presses).
    bool interactable = true;
    // Off: graphics below are transparent to touches (touches reach what lies behind).
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What applies to an element on `object` from all groups on it and above it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Of(const GameObject* object);
};
