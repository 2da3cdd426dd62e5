#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

class Physics2D;

// The one scene: owns every game object, runs the frame in a fixed order and flushes destruction at
// the end of each frame.
//
// Frame: frame hooks (sound) -> as many simulation steps as the frame's time allows (see Time) -> frame
// end hooks (render). Step: step hooks (input) -> physics steps (FixedUpdate, physics step, trigger
// dispatch) -> Update -> LateUpdate -> delayed and queued destruction.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently created and still alive.
    static Scene* current() { return current_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Queues destruction at the end of this frame (or after `delay` scaled seconds). The object and its
    // children stay usable until then; destroying twice is harmless.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);

    // Runs one whole frame of `frameSeconds` real seconds: the simulation steps it is due.
    void Frame(float frameSeconds);

    // While a template is being built, Awake/OnEnable wait until the outermost build ends, so that
    // hooks see the fields the builder set.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return buildDepth_ > 0; }

    // Active objects only, depth first from the roots.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_)
            if (c && c->gameObject->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    Physics2D& physics() { return *physics_; }

    // A hash of the game's state: every object's name, activity and transform (depth first from the
    // roots, in order), the random generator and the clock. Two runs that part differ here from that step.
    uint64_t StateHash() const;
    // Simulation steps this scene has run (components born in a step start ticking in the next).
    uint64_t frameIndex() const { return frameIndex_; }

    // Hooks the application layer adds: run at the start of each frame (sound), at the start of each
    // simulation step (input) and at the end of each frame (render).
    std::vector<std::function<void()>> frameBeginHooks;
    std::vector<std::function<void()>> stepBeginHooks;
    std::vector<std::function<void()>> frameEndHooks;

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    void RegisterComponent(Component* c);
    // A component that just went live and has not started yet waits in pendingStarts_.
    void QueueStart(Component* c);
    // Takes a component that is being freed out of every list that holds it.
    void Unregister(Component* c);
    void AddRoot(GameObject* g) { roots_.push_back(g); }
    void RemoveRoot(GameObject* g);
    int RootIndexOf(const GameObject* g) const;
    void SetRootIndex(GameObject* g, int index);

    // One simulation step (Frame runs it after Time::BeginStep).
    void Step();
    void RunStarts();
    template <class Fn>
    void ForEachLive(std::vector<Component*>& list, Fn fn);
    void FlushDestruction();
    void DestroyNow(GameObject* g);
    void DestroyComponentNow(Component* c);
    void Compact();

    static inline Scene* current_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order; nullptr holes until Compact
    // Per hook (FixedUpdate, Update, LateUpdate), the components whose type overrides it, in creation
    // order; nullptr holes until Compact.
    std::vector<Component*> hookLists_[Component::kHookLists];
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Ref<GameObject>> destroyRefs_;
    std::vector<Component*> componentDestroyQueue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        float remaining;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<GameObject*> buildObjects_;
    std::unique_ptr<Physics2D> physics_;
    uint64_t frameIndex_ = 0;
    int buildDepth_ = 0;
    bool holes_ = false;
};
