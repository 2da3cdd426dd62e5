#pragma once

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

private:
    friend class GameObject;
    friend class Scene;
    // Brings OnEnable/OnDisable in line with enabled_ and the object's active state.
    void Refresh();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered, OnDisable not yet
    bool destroyQueued_ = false;
    uint64_t bornFrame_ = 0;
    size_t sceneIndex_ = 0;
};
