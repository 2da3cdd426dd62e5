/*
 * Checks how PoolReuse passes on the two notices, first creation and reuse, by calling it directly
 * on objects built by hand instead of taking them from a pool. Order is read from the shared event
 * list, into which the probes, the executor and the overrides all write. The last test instead
 * lets each component note the state of the destroy system at the moment it is called.
 */
#include <string>
#include <vector>

#include "PoolTestKit.h"
#include "components/BaseExecutor.h"
#include "components/DestroySystem.h"
#include "platform/GameObject.h"
#include "pool/PoolReuse.h"

using namespace pooltest;

namespace {
// Writes into the same list as the probes, so its place among their events can be compared.
struct ProbeExecutor : BaseExecutor {
    void Execute() override { Events().push_back("executor.Execute"); }
};
}  // namespace

TEST_F(PoolTest, ReuseForwardsInListOrderAndSkipsEmptyEntries) {
    GameObject* g = scene->CreateGameObject("Thing");
    auto* reuse = g->AddComponent<ProbeReuse>();
    auto* first = g->AddComponent<Probe>();
    auto* second = g->AddComponent<Probe>();
    first->id = "first";
    second->id = "second";
    GameObject* doomed = scene->CreateGameObject("Doomed");
    auto* gone = doomed->AddComponent<Probe>();
    // The two lists name the scripts in opposite orders, which shows that the list decides and not
    // the order in which components were added. One has a null entry, the other an entry whose
    // object is freed before the call.
    reuse->customInstantiateInitScripts = {second, nullptr, first};
    reuse->customReuseScripts = {first, gone, second};
    reuse->extraReuseExecutor = g->AddComponent<ProbeExecutor>();
    scene->Destroy(doomed);
    Frames(1);  // `gone` is freed: its entry reads as none
    Events().clear();
    reuse->FirstInstantiateInit();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"second.ManualInstantiateInit", "first.ManualInstantiateInit",
                                        "reuse.ExtraFirstInstantiateInit"}));
    Events().clear();
    reuse->Reuse();
    // The executor first, then the scripts, then the subclass's own work; the first-creation notice
    // never runs the executor.
    EXPECT_EQ(Events(), (std::vector<std::string>{"executor.Execute", "first.ManualReuse",
                                                  "second.ManualReuse", "reuse.ExtraReuse"}));
}

TEST_F(PoolTest, ReuseWithNoListsRunsOnlyTheOverrides) {
    GameObject* g = scene->CreateGameObject("Thing");
    auto* reuse = g->AddComponent<ProbeReuse>();
    Events().clear();
    reuse->FirstInstantiateInit();
    reuse->Reuse();
    EXPECT_EQ(Events(), (std::vector<std::string>{"reuse.ExtraFirstInstantiateInit", "reuse.ExtraReuse"}));
}

TEST_F(PoolTest, ReuseReArmsTheDestroySystemBetweenTheExecutorAndTheScripts) {
    // Both flags start at the opposite of the value expected below, so a component that is never
    // called fails its check.
    struct SeesDestroyed : BaseExecutor {
        Ref<DestroySystem> system;
        bool destroyedAtExecute = false;
        void Execute() override { destroyedAtExecute = system->isDestroyed; }
    };
    struct ScriptSeesDestroyed : MyBehaviour {
        Ref<DestroySystem> system;
        bool destroyedAtReuse = true;
        void ManualReuse() override { destroyedAtReuse = system->isDestroyed; }
    };
    GameObject* g = scene->CreateGameObject("Bullet");
    // A plain PoolReuse, so the re-arming seen here is its own work and not that of an override.
    auto* reuse = g->AddComponent<PoolReuse>();
    auto* system = g->AddComponent<DestroySystem>();
    auto* executor = g->AddComponent<SeesDestroyed>();
    auto* script = g->AddComponent<ScriptSeesDestroyed>();
    executor->system = script->system = system;
    reuse->extraReuseExecutor = executor;
    reuse->defaultDestroySystem = system;
    reuse->customReuseScripts = {script};
    system->isDestroyed = true;  // as left by its last death
    reuse->Reuse();
    EXPECT_TRUE(executor->destroyedAtExecute);
    EXPECT_FALSE(script->destroyedAtReuse);
    EXPECT_FALSE(system->isDestroyed);
}
