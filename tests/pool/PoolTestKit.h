#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/Template.h"
#include "pool/PoolManager.h"
#include "pool/PoolReuse.h"

// Shared pieces of the pool tests: a scene with a pool manager, and probe templates whose components
// write what the pool tells them into one event list.
namespace pooltest {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Records the pool hooks and where the object stands when they arrive.
struct Probe : MyBehaviour {
    std::string id = "probe";
    int inits = 0, reuses = 0;
    Vector3 positionAtEnable, positionAtReuse;
    Transform* parentAtEnable = nullptr;
    Transform* parentAtReuse = nullptr;
    void OnEnable() override {
        positionAtEnable = transform->position();
        parentAtEnable = transform->parent();
        Events().push_back(id + ".OnEnable");
    }
    void ManualInstantiateInit() override {
        ++inits;
        Events().push_back(id + ".ManualInstantiateInit");
    }
    void ManualReuse() override {
        ++reuses;
        positionAtReuse = transform->position();
        parentAtReuse = transform->parent();
        Events().push_back(id + ".ManualReuse");
    }
};

struct ProbeReuse : PoolReuse {
    void ExtraFirstInstantiateInit() override { Events().push_back("reuse.ExtraFirstInstantiateInit"); }
    void ExtraReuse() override { Events().push_back("reuse.ExtraReuse"); }
};

// A root with a PoolReuse and a probe wired into both notice lists, and one child.
inline Prefab ProbeTemplate(const std::string& name) {
    return Templates::Register(name, [](GameObject& root) {
        auto* reuse = root.AddComponent<ProbeReuse>();
        auto* probe = root.AddComponent<Probe>();
        reuse->customInstantiateInitScripts = {probe};
        reuse->customReuseScripts = {probe};
        root.scene()->CreateGameObject("Child", root.transform);
    });
}

inline int Count(const std::string& event) {
    int n = 0;
    for (auto& e : Events()) n += e == event;
    return n;
}

class PoolTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Events().clear();
        pool = scene->CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    }
    int Parked(const Prefab& p) { return pool->ParkedCount(p.name()); }
    int Created(const Prefab& p) {
        PoolManager::PoolQueue* q = pool->FindQueue(p.name());
        return q ? q->created : -1;
    }
    PoolManager* pool = nullptr;
};

}  // namespace pooltest
