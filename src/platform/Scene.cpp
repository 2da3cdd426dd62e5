#include "platform/Scene.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/DrawnPose.h"
#include "platform/ui/RectTransform.h"

Scene::Scene() : physics_(std::make_unique<Physics2D>(this)) {
    current_ = this;
    objects_.reserve(1024);
    components_.reserve(4096);
    for (auto& list : hookLists_) list.reserve(4096);
    pendingStarts_.reserve(1024);
    destroyQueue_.reserve(256);
}

Scene::~Scene() {
    // Destroy every object the normal way, so OnDisable/OnDestroy run and singletons clear their slots.
    FlushDestruction();
    while (!roots_.empty()) DestroyNow(roots_.back());
    physics_->Shutdown();
    objects_.clear();
    physics_.reset();
    if (current_ == this) current_ = nullptr;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(this, std::move(name));
    GameObject* g = owned.get();
    g->ownerIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (IsBuilding()) {
        g->inBuild_ = true;
        buildObjects_.push_back(g);
    }
    roots_.push_back(g);
    if (parent) g->transform->SetParent(parent, false);
    return g;
}

void Scene::RegisterComponent(Component* c) {
    c->sceneIndex_ = components_.size();
    components_.push_back(c);
    for (int h = 0; h < Component::kHookLists; ++h)
        if (c->hooks_ & (1u << h)) {
            c->hookIndex_[h] = uint32_t(hookLists_[h].size());
            hookLists_[h].push_back(c);
        }
}

void Scene::QueueStart(Component* c) {
    if (c->startPending_ || c->started_) return;
    c->startPending_ = true;
    pendingStarts_.push_back(c);
}

void Scene::Unregister(Component* c) {
    components_[c->sceneIndex_] = nullptr;
    for (int h = 0; h < Component::kHookLists; ++h)
        if (c->hooks_ & (1u << h)) hookLists_[h][c->hookIndex_[h]] = nullptr;
    if (c->startPending_) {
        // Short: only components that went live since the last Start pass.
        auto it = std::find(pendingStarts_.begin(), pendingStarts_.end(), c);
        if (it != pendingStarts_.end()) pendingStarts_.erase(it);
        c->startPending_ = false;
    }
    holes_ = true;
}

void Scene::BeginBuild() {
    ++buildDepth_;
}

void Scene::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Clear the flags first so that hooks running below behave as outside a build.
    std::vector<GameObject*> built;
    built.swap(buildObjects_);
    for (GameObject* g : built) g->inBuild_ = false;
    for (GameObject* g : built) {
        if (g->destroyQueued_) continue;
        g->activeInHierarchy_ = g->activeSelf_ && (!g->transform->parent() ||
                                                   g->transform->parent()->gameObject->activeInHierarchy_);
        if (g->activeInHierarchy_) g->RefreshComponents();
    }
}

void Scene::Destroy(GameObject* g, float delay) {
    if (!g || g->destroyQueued_) return;
    if (delay > 0) {
        delayed_.push_back({Ref<GameObject>(g), delay});
        return;
    }
    g->destroyQueued_ = true;
    destroyQueue_.push_back(g);
    destroyRefs_.push_back(Ref<GameObject>(g));
}

void Scene::Destroy(Component* c) {
    if (!c || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    componentDestroyQueue_.push_back(c);
}

void Scene::RemoveRoot(GameObject* g) {
    // From the back: destruction and re-parenting mostly touch recent objects.
    for (size_t i = roots_.size(); i-- > 0;)
        if (roots_[i] == g) {
            roots_.erase(roots_.begin() + long(i));
            return;
        }
}

int Scene::RootIndexOf(const GameObject* g) const {
    auto it = std::find(roots_.begin(), roots_.end(), g);
    return it == roots_.end() ? -1 : int(it - roots_.begin());
}

void Scene::SetRootIndex(GameObject* g, int index) {
    RemoveRoot(g);
    index = std::clamp(index, 0, int(roots_.size()));
    roots_.insert(roots_.begin() + index, g);
}

GameObject* Scene::Find(std::string_view name) const {
    // Breadth-first over active objects.
    std::vector<const Transform*> stack;
    for (GameObject* r : roots_)
        if (r->activeInHierarchy()) stack.push_back(r->transform);
    for (size_t i = 0; i < stack.size(); ++i) {
        if (stack[i]->gameObject->name == name) return stack[i]->gameObject;
        for (Transform* c : stack[i]->children())
            if (c->gameObject->activeInHierarchy()) stack.push_back(c);
    }
    return nullptr;
}

template <class Fn>
void Scene::ForEachLive(std::vector<Component*>& list, Fn fn) {
    // Index loop over a growing list: components added during the pass were born this frame and wait.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->live_ || !c->started_ || c->bornFrame_ >= frameIndex_) continue;
        Object::RunningAs self(c->gameObject);
        fn(c);
    }
}

void Scene::RunStarts() {
    // Starts run in creation order, as if every component were visited in turn: one that a Start
    // switches on later in that order starts in this same pass, one earlier in it waits for the next
    // pass. Components born this frame wait too.
    if (pendingStarts_.empty()) return;
    auto byCreation = [](const Component* a, const Component* b) { return a->sceneIndex_ < b->sceneIndex_; };
    std::sort(pendingStarts_.begin(), pendingStarts_.end(), byCreation);
    size_t sortedEnd = pendingStarts_.size();
    size_t position = 0;  // creation index the pass has reached
    size_t kept = 0;
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        if (pendingStarts_.size() != sortedEnd) {
            // A Start queued more: fold them into the part still to visit.
            std::sort(pendingStarts_.begin() + long(i), pendingStarts_.end(), byCreation);
            sortedEnd = pendingStarts_.size();
        }
        Component* c = pendingStarts_[i];
        bool passed = c->sceneIndex_ < position;
        position = std::max(position, c->sceneIndex_);
        if (passed || (c->live_ && !c->started_ && c->bornFrame_ >= frameIndex_)) {
            pendingStarts_[kept++] = c;  // the pass is beyond it, or born this frame: a later pass
            continue;
        }
        c->startPending_ = false;
        if (c->started_ || !c->live_) continue;  // went dark before starting: queued again when live
        c->started_ = true;
        Object::RunningAs self(c->gameObject);
        c->Start();
    }
    pendingStarts_.resize(kept);
}

void Scene::Frame(float frameSeconds) {
    Time::BeginFrame(frameSeconds);
    for (auto& h : frameBeginHooks) h();
    while (Time::stepsDue() > 0) {
        // Drawing blends from the state before the frame's last step to the state after it.
        if (Time::stepsDue() == 1) DrawnPose::RecordAll();
        Time::BeginStep();
        Step();
    }
    for (auto& h : frameEndHooks) h();
}

void Scene::Step() {
    ++frameIndex_;
    for (auto& h : stepBeginHooks) h();

    RunStarts();
    while (Time::BeginFixedStep()) {
        ForEachLive(hookLists_[0], [](Component* c) { c->FixedUpdate(); });
        physics_->Step(Time::fixedDeltaTime());
        Time::EndFixedStep();
    }
    RunStarts();
    ForEachLive(hookLists_[1], [](Component* c) { c->Update(); });
    ForEachLive(hookLists_[2], [](Component* c) { c->LateUpdate(); });

    if (!delayed_.empty()) {
        float dt = Time::deltaTime();
        for (size_t i = 0; i < delayed_.size();) {
            GameObject* g = delayed_[i].object.get();
            delayed_[i].remaining -= dt;
            if (!g || delayed_[i].remaining <= 0) {
                if (g) Destroy(g);
                delayed_[i] = delayed_.back();
                delayed_.pop_back();
            } else {
                ++i;
            }
        }
    }
    FlushDestruction();
}

void Scene::FlushDestruction() {
    // OnDestroy may queue further destruction; keep going until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        for (size_t i = 0; i < componentDestroyQueue_.size(); ++i)
            DestroyComponentNow(componentDestroyQueue_[i]);
        componentDestroyQueue_.clear();
        for (size_t i = 0; i < destroyQueue_.size(); ++i) {
            GameObject* g = destroyQueue_[i];
            // A child freed with its parent earlier in this pass reads as gone through its Ref.
            if (destroyRefs_[i]) DestroyNow(g);
        }
        destroyQueue_.clear();
        destroyRefs_.clear();
    }
    if (holes_) Compact();
}

void Scene::DestroyComponentNow(Component* c) {
    if (!c->gameObject) return;
    GameObject* g = c->gameObject;
    if (c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    Unregister(c);
    auto& v = g->components_;
    v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
}

void Scene::DestroyNow(GameObject* g) {
    g->destroyQueued_ = true;
    // Children first, last child first.
    while (!g->transform->children().empty()) DestroyNow(g->transform->children().back()->gameObject);
    for (auto& c : g->components_) {
        c->destroyQueued_ = true;
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (auto& c : g->components_)
        if (c->awoken_) c->OnDestroy();
    for (auto& c : g->components_) Unregister(c.get());
    g->transform->DetachFromParent();
    size_t idx = g->ownerIndex_;
    std::unique_ptr<GameObject> doomed = std::move(objects_[idx]);
    if (idx + 1 != objects_.size()) {
        objects_[idx] = std::move(objects_.back());
        objects_[idx]->ownerIndex_ = idx;
    }
    objects_.pop_back();
}

void Scene::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[r]->sceneIndex_ = w;
        components_[w++] = components_[r];
    }
    components_.resize(w);
    for (int h = 0; h < Component::kHookLists; ++h) {
        auto& list = hookLists_[h];
        w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[r]->hookIndex_[h] = uint32_t(w);
            list[w++] = list[r];
        }
        list.resize(w);
    }
    holes_ = false;
}

namespace {
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Object(const GameObject* g) {
        if (g->standIn) return;
        Bytes(g->name.data(), g->name.size());
        Value(uint8_t(g->activeSelf()));
        const Transform* t = g->transform;
        // A UI element's pose is its layout's output, which drawing refreshes: it is not game state.
        if (!g->GetComponent<RectTransform>()) {
            Value(t->localPosition.x);
            Value(t->localPosition.y);
            Value(t->localEulerAngles.z);
            Value(t->localScale.x);
            Value(t->localScale.y);
        }
        for (const Transform* c : t->children()) Object(c->gameObject);
        Value(uint8_t(0xff));  // the end of the children, so that shapes of tree differ
    }
};
}  // namespace

uint64_t Scene::StateHash() const {
    Fnv f;
    f.Value(Time::stepCount());
    f.Value(Time::time());
    f.Value(Random::Fingerprint());
    for (const GameObject* g : roots_) f.Object(g);
    return f.h;
}
