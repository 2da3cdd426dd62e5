#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"

// A weak reference to a transform, kept through its game object: reads as none once the object has been
// destroyed. Timers and interpolations hold the transforms they move this way.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(Transform* t) : object_(t ? t->gameObject : nullptr) {}

    Transform* get() const {
        GameObject* g = object_.get();
        return g ? g->transform : nullptr;
    }
    Transform* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Transform* t) const { return get() == t; }

private:
    Ref<GameObject> object_;
};
