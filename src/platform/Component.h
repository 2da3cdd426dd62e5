#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/Object.h"

class GameObject;
class Transform;
class Collider2D;
class Scene;

// Base of every behaviour attached to a GameObject. The scene calls the hooks in the order:
// Awake (once, when the object is first active), OnEnable (each activation), Start (once, before the
// first FixedUpdate/Update, only while active, never in the frame the component was added), then
// FixedUpdate / Update / LateUpdate each step or frame, OnDisable, and OnDestroy at destruction.
class Component : public Object {
public:
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnDestroy() {}

    // Which hooks a component type overrides, so that the scene and the physics visit only those.
    enum Hook : uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
    };
    template <class T>
    static constexpr uint8_t HooksOf();

private:
    friend class GameObject;
    friend class Scene;
    friend class Physics2D;
    // Brings OnEnable/OnDisable in line with enabled_ and the object's active state.
    void Refresh();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered, OnDisable not yet
    bool destroyQueued_ = false;
    bool startPending_ = false;  // in the scene's list of components waiting for Start
    uint8_t hooks_ = 0xFF;       // Hook bits; set from the type when added
    uint64_t bornFrame_ = 0;
    size_t sceneIndex_ = 0;
    static constexpr int kHookLists = 3;  // FixedUpdate, Update, LateUpdate
    uint32_t hookIndex_[kHookLists] = {};
};

namespace ComponentHooks {
// True when `&T::name` still names Component's own function: the type does not override it. A hook
// declared private or protected in T cannot be named here and counts as overridden, which is safe.
#define FLAKSTORM_INHERITS_HOOK(name, ...)                              \
    template <class T>                                                  \
    concept Inherits##name = requires {                                 \
        { &T::name } -> std::same_as<void (Component::*)(__VA_ARGS__)>; \
    };
FLAKSTORM_INHERITS_HOOK(FixedUpdate)
FLAKSTORM_INHERITS_HOOK(Update)
FLAKSTORM_INHERITS_HOOK(LateUpdate)
FLAKSTORM_INHERITS_HOOK(OnTriggerEnter2D, Collider2D*)
FLAKSTORM_INHERITS_HOOK(OnTriggerStay2D, Collider2D*)
FLAKSTORM_INHERITS_HOOK(OnTriggerExit2D, Collider2D*)
#undef FLAKSTORM_INHERITS_HOOK
}  // namespace ComponentHooks

template <class T>
constexpr uint8_t Component::HooksOf() {
    using namespace ComponentHooks;
    return uint8_t(
        (InheritsFixedUpdate<T> ? 0 : kFixedUpdate) | (InheritsUpdate<T> ? 0 : kUpdate) |
        (InheritsLateUpdate<T> ? 0 : kLateUpdate) | (InheritsOnTriggerEnter2D<T> ? 0 : kTriggerEnter) |
        (InheritsOnTriggerStay2D<T> ? 0 : kTriggerStay) | (InheritsOnTriggerExit2D<T> ? 0 : kTriggerExit));
}
