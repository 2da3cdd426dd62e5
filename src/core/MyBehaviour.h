#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"

// Base of every scene component the game defines: the three hooks through which the object pool drives
// pooled components. The services a component uses it reaches through their own headers (the game
// controller, the audio manager, the stored records in data/JsonStore.h, ...), so this base stays light.
class MyBehaviour : public Component {
public:
    // Called once, when the pool first creates the object.
    virtual void ManualInstantiateInit() {}
    // Called each time the pool hands the object out again.
    virtual void ManualReuse() {}
    // Starts the component's work on behalf of `owner`.
    virtual void ManualStartExecution(GameObject* owner) { (void)owner; }
};

struct MyBehaviours {
    // Puts a default-constructed T into an empty slot; leaves a filled one alone.
    template <class T>
    static void NewIfNull(std::unique_ptr<T>& slot) {
        if (!slot) slot = std::make_unique<T>();
    }
    template <class T>
    static void NewIfNull(std::optional<T>& slot) {
        if (!slot) slot.emplace();
    }
};
