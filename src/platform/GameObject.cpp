/*
 * Delivers component hooks as objects and components change state. SetActive passes a change down
 * the tree, each affected object refreshes its components, and Refresh compares the wanted state
 * with live_ to choose OnEnable, OnDisable or neither. Attach takes a new component through the
 * same steps, while inBuild_ holds the hooks back.
 */
#include "platform/GameObject.h"

#include "platform/Scene.h"

GameObject::GameObject(Scene* scene, std::string name_)
    : name(std::move(name_)), transform(&transform_), scene_(scene), transform_(this) {}

GameObject::~GameObject() = default;

const std::string& Component::name() const {
    return gameObject->name;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject->inBuild_) return;  // the build's end brings the state in line
    Refresh();
}

void Component::Refresh() {
    bool want = enabled_ && gameObject->activeInHierarchy() && !destroyQueued_;
    Object::RunningAs self(gameObject);
    if (want && !live_) {
        // Set before the hook runs, so a nested Refresh sees the new state: an OnEnable that
        // disables its own component gets OnDisable once, inside that call.
        live_ = true;
        if (!started_) gameObject->scene_->QueueStart(this);
        OnEnable();
    } else if (!want && live_) {
        live_ = false;
        OnDisable();
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject = this;
    raw->transform = transform;
    raw->bornFrame_ = scene_->frameIndex();
    componentHooks_ |= raw->hooks_;
    components_.push_back(std::move(c));
    scene_->RegisterComponent(raw);
    // Awake is left to RefreshComponents, which runs it once the object is active.
    if (inBuild_ || !activeInHierarchy_) return;
    raw->awoken_ = true;
    {
        Object::RunningAs self(this);
        raw->Awake();
    }
    // Awake may have queued the component for removal; OnEnable must not follow then.
    if (raw->gameObject && !raw->destroyQueued_) raw->Refresh();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (active) transform_.SnapDrawnPose();  // a pooled object comes back elsewhere
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    bool parentActive = !transform_.parent_ || transform_.parent_->gameObject->activeInHierarchy_;
    bool now = activeSelf_ && parentActive;
    // An unchanged state ends the descent: a child switched off itself stays inactive when its
    // parent wakes, so its subtree is not visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!inBuild_) RefreshComponents();
    // Iterate by index: a hook may re-parent or add children.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->gameObject->UpdateActiveInHierarchy();
}

void GameObject::RefreshComponents() {
    // Index loop: Awake or OnEnable may add components, which are handled by Attach itself.
    size_t n = components_.size();
    if (activeInHierarchy_) {
        // The second bound guards against a hook that shrinks the list.
        for (size_t i = 0; i < n && i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->awoken_ && !c->destroyQueued_) {
                c->awoken_ = true;
                Object::RunningAs self(this);
                c->Awake();
            }
            if (!activeInHierarchy_) return;  // Awake deactivated us
            c->Refresh();
            // OnEnable may deactivate the object too; the nested pass has then already sent
            // OnDisable, and going on would wake the remaining components of an inactive object.
            if (!activeInHierarchy_) return;
        }
    } else {
        for (size_t i = 0; i < n && i < components_.size(); ++i) components_[i]->Refresh();
    }
}
