#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

class Scene;

// A named factory that builds an object tree. Templates are registered once at start-up; a Prefab is a
// cheap handle to one. Instantiating builds a fresh tree named `name + "(Clone)"`. Template fields that
// code reads without cloning come from the prototype: one instance built per scene and kept inactive.
struct TemplateDef {
    std::string name;
    // Builds the tree into `root` (already named after the template). Awake/OnEnable of the tree run
    // after it returns.
    std::function<void(GameObject& root)> build;
};

class Prefab {
public:
    Prefab() = default;
    explicit Prefab(const TemplateDef* def) : def_(def) {}
    explicit operator bool() const { return def_ != nullptr; }
    bool operator==(const Prefab& o) const { return def_ == o.def_; }
    const std::string& name() const;
    // The inactive prototype in the current scene (built on first use).
    GameObject* prototype() const;
    template <class T>
    T* GetComponent() const {
        GameObject* p = prototype();
        return p ? p->GetComponent<T>() : nullptr;
    }
    const TemplateDef* def() const { return def_; }

private:
    const TemplateDef* def_ = nullptr;
};

namespace Templates {
// Registers (or replaces) a template; the returned handle stays valid for the whole run.
Prefab Register(std::string name, std::function<void(GameObject& root)> build);
// The template by name, or an empty handle after the log line "Can't find prefab: NAME".
Prefab Find(std::string_view name);
bool Exists(std::string_view name);
// Every registered template's name, in the order of first registration.
std::vector<std::string> Names();
}  // namespace Templates

// Builds a clone of `prefab` at a world position and rotation (degrees), optionally under `parent`.
GameObject* Instantiate(const Prefab& prefab, Vector3 position = {}, float rotationZ = 0,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);
