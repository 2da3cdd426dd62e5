#pragma once

#include <string>
#include <vector>

#include "components/BaseColliderExecutor.h"
#include "components/BaseExecutor.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

class Collider2D;

// One rule of a contact list: when the other party's name is one of `names`, or its tag one of `tags`,
// or `everything` is set, run `executors` then `colliderExecutors`. Comparisons are exact and
// case-sensitive. `currentTab` and `showSetting` only drive the designer's editing view.
struct TriggerCombo {
    std::vector<std::string> names;
    std::vector<std::string> tags;
    std::vector<Ref<BaseExecutor>> executors;
    std::vector<Ref<BaseColliderExecutor>> colliderExecutors;
    int currentTab = 0;
    bool showSetting = false;
    bool everything = false;

    bool Matches(const Collider2D& other) const;
    // Set once an empty entry has been reported, so a stay list does not log every step.
    bool emptyEntryReported = false;
};

// Turns the trigger contacts of its object into executor calls: `enter` when a contact begins, `stay`
// every physics step while it lasts, `exit` when it ends.
class TriggerSystem : public MyBehaviour {
public:
    std::vector<TriggerCombo> enter;
    std::vector<TriggerCombo> stay;
    std::vector<TriggerCombo> exit;

    // Runs every combo of `combos` that matches `other`, in list order (no stop after the first match).
    // An empty executor entry logs "warning" and is skipped.
    static void Check(Collider2D* other, std::vector<TriggerCombo>& combos);

    void OnTriggerEnter2D(Collider2D* other) override { Check(other, enter); }
    void OnTriggerStay2D(Collider2D* other) override { Check(other, stay); }
    void OnTriggerExit2D(Collider2D* other) override { Check(other, exit); }
};

// A collider executor that runs its own combos against the contact, so combos can nest.
class ColliderExecutorSystem : public BaseColliderExecutor {
public:
    std::vector<TriggerCombo> combos;

    void Execute(Collider2D* other) override { TriggerSystem::Check(other, combos); }
};

struct ListColliderExecutor {
    std::vector<Ref<BaseColliderExecutor>> colliderExecutors;
};

// When a trigger contact begins, runs every set entry of `executors` with the other party, in order.
class Enter2D : public MyBehaviour {
public:
    ListColliderExecutor executors;

    void OnTriggerEnter2D(Collider2D* other) override;
};
