#pragma once

#include <string_view>
#include <vector>

#include "core/MyBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// A set of alternative scene objects of which one is shown at a time (used like an executor).
class Group : public MyBehaviour {
public:
    std::vector<Ref<GameObject>> gameObjects;

    // Activates every listed object named `name` and deactivates every other one; a name that matches
    // nothing hides them all. Empty entries are skipped.
    void Show(std::string_view name);
};
