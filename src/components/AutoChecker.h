#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"
#include "toolkit/Helpers.h"

class GameObject;

// Watches a condition every frame on its scene object and runs an action once, the first frame the
// condition holds; then stops watching and (with `autoDestroy`) removes itself. It is not evaluated while
// its object is inactive and ends with the object.
class AutoChecker : public MyBehaviour {
public:
    Helpers::Bool boolFunc;
    Helpers::Void voidFunc;
    bool autoDestroy = false;
    bool isActivating = false;

    // Stores both callbacks and starts watching, removing itself after the action. An empty condition
    // is logged and never holds.
    void SetAttributes(Helpers::Bool condition, Helpers::Void action);

    void Update() override;
};

struct AutoCheckers {
    // Adds a watch to `gameobject` and answers it (none, logged, without an object). Keep a Ref to it
    // beyond this frame.
    static AutoChecker* AutoCheck(GameObject* gameobject, Helpers::Bool condition, Helpers::Void function);
    // Cancels the watch while it still exists; nothing for none or a watch that already removed itself.
    static void Destroy(Ref<AutoChecker> checker);
};
