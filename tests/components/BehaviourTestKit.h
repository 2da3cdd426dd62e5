#pragma once

#include <string>
#include <vector>

#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/ListSystem.h"
#include "components/TakeDamageSystem.h"
#include "components/TriggerSystem.h"
#include "components/ValueComponents.h"
#include "core/GameController.h"
#include "platform/GameObject.h"
#include "platform/SceneFixture.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "pool/PoolManager.h"
#include "pool/PoolReuse.h"

// Shared pieces of the trigger, damage and destroy tests.
namespace behaviourtest {

// Every recording component writes "id" (or "id:other" for contacts) into one journal.
struct Journal {
    std::vector<std::string> lines;
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines) n += l == line;
        return n;
    }
};

struct RecordingExecutor : BaseExecutor {
    Journal* journal = nullptr;
    std::string id;
    void Execute() override { journal->lines.push_back(id); }
};

// Remembers the owner a start hook hands it, and how often it was started.
struct StartProbe : MyBehaviour {
    GameObject* owner = nullptr;
    int calls = 0;
    void ManualStartExecution(GameObject* o) override {
        owner = o;
        ++calls;
    }
};

struct RecordingColliderExecutor : BaseColliderExecutor {
    Journal* journal = nullptr;
    std::string id;
    void Execute(Collider2D* other) override { journal->lines.push_back(id + ":" + other->gameObject->name); }
};

// A weapon's hit handler reduced to its core: the victim's damage system takes `amount`.
struct DamageColliderExecutor : BaseColliderExecutor {
    float amount = 0;
    void Execute(Collider2D* other) override {
        if (auto* damage = other->gameObject->GetComponent<TakeDamageSystem>()) damage->TakeDamage(amount);
    }
};

struct RecordingHealthBar : BaseUpdateHealthSystem {
    std::vector<float> shown;
    void UpdateHealth(float health) override { shown.push_back(health); }
};

struct RecordingListSystem : ListSystem {
    Journal* journal = nullptr;
    bool canRemove = true;
    void AddList() override { journal->lines.push_back("AddList"); }
    bool TryRemoveList() override {
        journal->lines.push_back("RemoveList");
        return canRemove;
    }
};

// The game controller's holders without its start-up.
struct HolderOnlyGame : GameController {
    void Start() override {}
};

int CountLogged(const std::vector<std::string>& logs, const std::string& text);

class BehaviourTest : public SceneTest {
protected:
    void SetUp() override;
    RecordingExecutor* Recorder(GameObject* g, const std::string& id);
    // A trigger box on `g`; with `body` a kinematic body too, so contacts with plain colliders exist.
    BoxCollider2D* Trigger(GameObject* g, bool body);
    GameObject* Make(const std::string& name, const std::string& tag, Vector3 position);

    // A damageable object: Health, TakeDamageSystem with recording hit executors, and, unless
    // `withDestroyExecutor` is false, a DestroyExecutor whose steps record into the journal and a
    // DestroySystem (pooled or not).
    struct Victim {
        GameObject* object = nullptr;
        Health* health = nullptr;
        TakeDamageSystem* damage = nullptr;
        DestroyExecutor* destroyExecutor = nullptr;
        DestroySystem* destroySystem = nullptr;
        RecordingHealthBar* healthBar = nullptr;
    };
    Victim MakeVictim(GameObject* g, float health, bool poolDestroy, bool withDestroyExecutor = true);

    Journal journal;
    PoolManager* pool = nullptr;
    HolderOnlyGame* game = nullptr;
};

}  // namespace behaviourtest
