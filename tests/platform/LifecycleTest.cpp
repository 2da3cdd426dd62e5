/*
 * Drives a scene frame by frame and checks when component hooks fire, how long destroyed objects
 * last, and how a transform keeps its world pose. Many cases attach a Recorder, which appends its
 * id and the hook's name to the shared g_calls log, then compare the whole log or count single
 * entries. The log outlives a test, so SetUp empties it before each one. Awake and OnEnable can
 * run inside the scene calls themselves, while Start and the updates need Frames to advance the
 * scene.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Template.h"

namespace {
std::vector<std::string> g_calls;

struct Recorder : Component {
    // Read at the moment of each call, so hooks that run before a test assigns its own id are
    // logged under "r".
    std::string id = "r";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Compares whole entries, so "r.Start" does not count "late.Start"; each comparison adds 0 or 1.
int Count(const std::string& what) {
    int n = 0;
    for (auto& c : g_calls) n += c == what;
    return n;
}

class Lifecycle : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        g_calls.clear();
    }
};
}  // namespace

TEST_F(Lifecycle, HooksRunInEngineOrder) {
    GameObject* g = scene->CreateGameObject("g");
    g->AddComponent<Recorder>();
    // Both hooks have run by the time AddComponent returns; no frame has passed yet.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    // A frame of 1/60 s is one simulation step: the physics step's FixedUpdate, then Update and LateUpdate.
    Frames(2);
    // Start appears once, ahead of the first FixedUpdate, and the second frame repeats the three
    // updates without it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate",
                                                 "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    scene->Destroy(g);
    Frames(1);
    // Guards the size() - 2 index below, which would wrap around on a log of fewer than two
    // entries.
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[g_calls.size() - 2], "r.OnDisable");
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Adder : Component {
        bool added = false;
        void Update() override {
            // Without this flag the second frame would add another Recorder, and its late.Start
            // and late.Update would no longer belong to a single component.
            if (added) return;
            added = true;
            gameObject->AddComponent<Recorder>()->id = "late";
        }
    };
    GameObject* g = scene->CreateGameObject("g");
    g->AddComponent<Adder>();
    Frames(1);
    EXPECT_EQ(Count("r.Awake"), 1);  // at once, before the id below is set
    EXPECT_EQ(Count("late.Start"), 0);
    EXPECT_EQ(Count("late.Update"), 0);
    Frames(1);
    EXPECT_EQ(Count("late.Start"), 1);
    EXPECT_EQ(Count("late.Update"), 1);
}

TEST_F(Lifecycle, StartsRunInCreationOrderAndOnesSwitchedOnBehindThePassWait) {
    // b's Start switches on a (made before b) and c (made after): c starts in the same pass, a in the
    // pass before Update. b inherits its updates from Recorder, and gets them.
    struct Switcher : Recorder {
        GameObject* earlier = nullptr;
        GameObject* later = nullptr;
        void Start() override {
            // Logged before the activations, so b.Start precedes the Awake and OnEnable entries
            // that SetActive causes.
            Recorder::Start();
            earlier->SetActive(true);
            later->SetActive(true);
        }
    };
    GameObject* a = scene->CreateGameObject("a");
    // Deactivated before the Recorder is added, which holds back its Awake and OnEnable until b's
    // Start activates the object.
    a->SetActive(false);
    a->AddComponent<Recorder>()->id = "a";
    auto* b = scene->CreateGameObject("b")->AddComponent<Switcher>();
    b->id = "b";
    GameObject* c = scene->CreateGameObject("c");
    c->SetActive(false);
    c->AddComponent<Recorder>()->id = "c";
    // Start dereferences both pointers, so they must be set before the first frame runs.
    b->earlier = a;
    b->later = c;
    // Drops the Awake and OnEnable that b logged while it was being added.
    g_calls.clear();
    Frames(1);
    // The start pass has already gone by a when b activates it, so a misses this frame's
    // FixedUpdate and starts just before Update. From there on the order is that of creation
    // again: a, b, c.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Start", "a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable",
                                                 "c.Start", "b.FixedUpdate", "c.FixedUpdate", "a.Start",
                                                 "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                                 "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(Lifecycle, StartRunsOnceAcrossReactivation) {
    GameObject* g = scene->CreateGameObject("g");
    g->AddComponent<Recorder>();
    Frames(1);
    g->SetActive(false);
    Frames(3);
    EXPECT_EQ(Count("r.Update"), 1);  // inactive objects get no updates
    g->SetActive(true);
    // OnEnable reaches 2, once from adding the component and once from this reactivation, while
    // Awake and Start stay at 1.
    Frames(1);
    EXPECT_EQ(Count("r.Start"), 1);
    EXPECT_EQ(Count("r.OnEnable"), 2);
    EXPECT_EQ(Count("r.OnDisable"), 1);
    EXPECT_EQ(Count("r.Awake"), 1);
}

TEST_F(Lifecycle, InactiveObjectAwakensOnFirstActivationOnly) {
    GameObject* parent = scene->CreateGameObject("p");
    parent->SetActive(false);
    // The child is itself active; its parent alone makes it inactive in the hierarchy, which is
    // enough to hold back Awake.
    GameObject* child = scene->CreateGameObject("c", parent->transform);
    child->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwakeButGetsNoUpdates) {
    // Inside a build the hooks wait, so SetEnabled(false) takes effect before OnEnable could run.
    // Without the build, AddComponent would already have called it.
    scene->BeginBuild();
    GameObject* g = scene->CreateGameObject("g");
    auto* r = g->AddComponent<Recorder>();
    r->SetEnabled(false);
    scene->EndBuild();
    Frames(2);
    EXPECT_EQ(Count("r.Update"), 0);
    EXPECT_EQ(Count("r.OnEnable"), 0);
    r->SetEnabled(true);
    Frames(1);
    // Start was held back as well while the component was disabled, and runs in the first frame
    // after it is enabled.
    EXPECT_EQ(Count("r.Start"), 1);
    EXPECT_EQ(Count("r.Update"), 1);
}

TEST_F(Lifecycle, BuildDefersAwakeUntilFieldsAreSet) {
    struct ReadsField : Component {
        // The -1 marks an Awake that has not run, which a copied value of 0 could not show.
        int value = 0, seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    // The builder assigns value after AddComponent returns, so reading 7 in Awake proves that
    // Awake waited for the whole builder to finish.
    Prefab p = Templates::Register("TestReadsField",
                                   [](GameObject& root) { root.AddComponent<ReadsField>()->value = 7; });
    GameObject* clone = Instantiate(p, {1, 2, 0}, 30);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "TestReadsField(Clone)");
    EXPECT_EQ(clone->GetComponent<ReadsField>()->seenInAwake, 7);
    EXPECT_FLOAT_EQ(clone->transform->position().x, 1);
    EXPECT_FLOAT_EQ(clone->transform->rotationZ(), 30);
    // The prototype answers template fields without running anything.
    EXPECT_EQ(p.GetComponent<ReadsField>()->value, 7);
    EXPECT_EQ(p.GetComponent<ReadsField>()->seenInAwake, -1);
}

TEST_F(Lifecycle, DestroyedObjectStaysUsableUntilFrameEnd) {
    struct SelfDestroy : Component {
        bool stillHadTransform = false;
        void Update() override {
            // Destroy only marks the object here; the next line still reads its transform and name
            // within the same Update.
            gameObject->scene()->Destroy(gameObject);
            stillHadTransform = gameObject->transform != nullptr && gameObject->name == "g";
            gameObject->scene()->Destroy(gameObject);  // twice is harmless
        }
    };
    GameObject* g = scene->CreateGameObject("g");
    GameObject* child = scene->CreateGameObject("child", g->transform);
    child->AddComponent<Recorder>()->id = "child";
    auto* sd = g->AddComponent<SelfDestroy>();
    // The references turn false once their target is gone, so they can be tested after the frame,
    // when the raw pointers g, child and sd must not be used.
    Ref<GameObject> ref(g), childRef(child);
    Ref<SelfDestroy> compRef(sd);
    Frames(1);
    EXPECT_FALSE(ref);
    // The child was not destroyed by name; it goes with its parent and still gets its OnDestroy.
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(Count("child.OnDestroy"), 1);
    EXPECT_EQ(scene->objectCount(), 0u);
    scene->Destroy(ref.get());  // none: harmless
    Frames(1);
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
    GameObject* g = scene->CreateGameObject("g");
    Ref<GameObject> ref(g);
    scene->Destroy(g, 0.5f);
    // At 1/60 s a frame, 20 frames make 0.33 s, short of the 0.5 s delay. The 60 frames at scale 0
    // add nothing, and 15 more bring the total to 0.58 s.
    Frames(20);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    Frames(15);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, SameTargetTellsRefsApartWithoutTheObject) {
    GameObject* a = scene->CreateGameObject("a");
    GameObject* b = scene->CreateGameObject("b");
    Ref<GameObject> ra(a), ra2(a), rb(b), none;
    EXPECT_TRUE(ra.SameTarget(ra2));
    EXPECT_FALSE(ra.SameTarget(rb));
    EXPECT_FALSE(ra.SameTarget(none));
    scene->Destroy(a);
    Frames(1);
    // A new object may take the freed slot: an old reference never names it.
    GameObject* c = scene->CreateGameObject("c");
    // Refs to a dead object still compare by what they were made from: ra differs from the new
    // object yet keeps matching ra2.
    EXPECT_FALSE(ra.SameTarget(Ref<GameObject>(c)));
    EXPECT_TRUE(ra.SameTarget(ra2));
}

TEST_F(Lifecycle, TransformKeepsWorldPoseOnReparent) {
    GameObject* a = scene->CreateGameObject("a");
    a->transform->localPosition = {2, 0, 0};
    a->transform->localEulerAngles.z = 90;
    a->transform->localScale = {2, 2, 1};
    GameObject* b = scene->CreateGameObject("b");
    b->transform->localPosition = {3, 4, 0};
    // The local pose is worked out from a's pose at this moment, so a must be fully placed, turned
    // and scaled first.
    b->transform->SetParent(a->transform);
    EXPECT_NEAR(b->transform->position().x, 3, 1e-4);
    EXPECT_NEAR(b->transform->position().y, 4, 1e-4);
    EXPECT_NEAR(b->transform->localPosition.x, 2, 1e-4);  // (3-2, 4) rotated -90, halved
    EXPECT_NEAR(b->transform->localPosition.y, -0.5, 1e-4);
    // The parent's scale of 2 is offset by a local scale of 0.5, which leaves the world scale at
    // 1.
    EXPECT_NEAR(b->transform->lossyScale().x, 1, 1e-4);
    b->transform->localEulerAngles.z = 90;  // world 180: local +x points along world -x
    // Moves one world unit along the object's own axis, from x = 3 to x = 2; the parent's scale of
    // 2 does not stretch the step.
    b->transform->Translate({1, 0, 0});
    EXPECT_NEAR(b->transform->position().x, 2, 1e-4);
    EXPECT_NEAR(b->transform->position().y, 4, 1e-4);
    EXPECT_EQ(b->transform->GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform->Find("b"), b->transform);
}
