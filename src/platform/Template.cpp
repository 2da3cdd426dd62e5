/*
 * Keeps a process-wide list of named build functions and turns them into object trees. Register
 * fills the list, and the handles it returns point straight at its entries. Instantiate runs an
 * entry's function for a fresh tree on every call, while prototype() keeps one inactive tree per
 * template for the current scene. Both do their building between the scene's BeginBuild and
 * EndBuild.
 */
#include "platform/Template.h"

#include <deque>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
std::deque<TemplateDef>& Defs() {
    static std::deque<TemplateDef> defs;  // deque: handles keep pointing at their entry
    return defs;
}
std::unordered_map<std::string, TemplateDef*>& ByName() {
    static std::unordered_map<std::string, TemplateDef*> m;
    return m;
}
// Holds prototypes of one scene at a time; `scene` tells which one they belong to.
struct ProtoCache {
    Scene* scene = nullptr;
    std::unordered_map<const TemplateDef*, Ref<GameObject>> protos;
    Ref<GameObject> holder;
};
ProtoCache& Protos() {
    static ProtoCache c;
    return c;
}

// An inactive root is switched off before the build function runs, so the tree grows under a root
// that is already inactive.
GameObject* Build(Scene& scene, const TemplateDef& def, bool active) {
    scene.BeginBuild();
    GameObject* root = scene.CreateGameObject(def.name);
    if (!active) root->SetActive(false);
    def.build(*root);
    scene.EndBuild();
    return root;
}
}  // namespace

const std::string& Prefab::name() const {
    static const std::string none;
    return def_ ? def_->name : none;
}

GameObject* Prefab::prototype() const {
    if (!def_) return nullptr;
    Scene* scene = Scene::current();
    if (!scene) return nullptr;
    ProtoCache& cache = Protos();
    // Prototypes built in another scene are dropped, along with their holder, before anything is
    // looked up.
    if (cache.scene != scene) {
        cache.scene = scene;
        cache.protos.clear();
        cache.holder.reset();
    }
    // An entry whose reference tests empty doesn't count as found: the prototype is built again
    // and replaces it below.
    if (auto it = cache.protos.find(def_); it != cache.protos.end() && it->second) return it->second.get();
    if (!cache.holder) {
        GameObject* h = scene->CreateGameObject("[Prototypes]");
        h->SetActive(false);
        cache.holder = h;
    }
    GameObject* p = Build(*scene, *def_, false);
    p->transform->SetParent(cache.holder->transform, false);
    cache.protos[def_] = p;
    return p;
}

Prefab Templates::Register(std::string name, std::function<void(GameObject& root)> build) {
    auto& m = ByName();
    if (auto it = m.find(name); it != m.end()) {
        // Only the function is swapped, so handles given out earlier stay valid and build the new
        // tree from now on.
        it->second->build = std::move(build);
        return Prefab(it->second);
    }
    // The name is copied here, not moved, because it is still needed as the map key.
    Defs().push_back({name, std::move(build)});
    TemplateDef* d = &Defs().back();
    m[name] = d;
    return Prefab(d);
}

Prefab Templates::Find(std::string_view name) {
    auto& m = ByName();
    if (auto it = m.find(std::string(name)); it != m.end()) return Prefab(it->second);
    Log::Line("Can't find prefab: " + std::string(name));
    return Prefab();
}

bool Templates::Exists(std::string_view name) {
    return ByName().count(std::string(name)) != 0;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    names.reserve(Defs().size());
    for (const TemplateDef& d : Defs()) names.push_back(d.name);
    return names;
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, float rotationZ, Transform* parent) {
    Scene* scene = Scene::current();
    if (!prefab || !scene) {
        Log::Line("Can't find prefab: " + prefab.name());
        return nullptr;
    }
    const TemplateDef& def = *prefab.def();
    scene->BeginBuild();
    GameObject* root = scene->CreateGameObject(def.name);
    def.build(*root);
    root->name = def.name + "(Clone)";
    if (parent) root->transform->SetParent(parent, false);
    // Position and rotation are world values converted through the parent, so they can only be set
    // once the parent is in place.
    root->transform->SetPosition(position);
    root->transform->SetRotationZ(rotationZ);
    scene->EndBuild();
    return root;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    Scene* scene = Scene::current();
    if (!prefab || !scene) {
        Log::Line("Can't find prefab: " + prefab.name());
        return nullptr;
    }
    const TemplateDef& def = *prefab.def();
    scene->BeginBuild();
    GameObject* root = scene->CreateGameObject(def.name);
    def.build(*root);
    root->name = def.name + "(Clone)";
    // The pose set by the build function is kept as it is, now relative to `parent`.
    if (parent) root->transform->SetParent(parent, false);
    scene->EndBuild();
    return root;
}
