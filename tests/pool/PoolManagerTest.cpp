#include <string>
#include <vector>

#include "PoolTestKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "pool/PoolManager.h"

using namespace pooltest;

namespace {
Probe* ProbeOf(GameObject* g) {
    return g ? g->GetComponent<Probe>() : nullptr;
}
}  // namespace

TEST_F(PoolTest, InstanceIsSetAtCreation) {
    EXPECT_EQ(PoolManager::instance, pool);
}

TEST_F(PoolTest, CreatesInAdvanceFiveAFrameOneTemplateAtATime) {
    Prefab a = ProbeTemplate("PoolT_A"), none = ProbeTemplate("PoolT_None"), b = ProbeTemplate("PoolT_B");
    // Twelve clones at five a frame go 5, 10, 12. The third frame has room for two more but does
    // not start on the next template, so `b` gets its 3 in the fourth. The entry of size 0 uses up
    // no frame.
    pool->queueInitInfos = {{a, 12}, {none, 0}, {b, 3}};
    std::vector<std::pair<int, int>> perFrame;
    for (int f = 0; f < 5; ++f) {
        Frames(1);
        perFrame.push_back({Created(a), Created(b)});
    }
    EXPECT_EQ(perFrame, (std::vector<std::pair<int, int>>{{5, 0}, {10, 0}, {12, 0}, {12, 3}, {12, 3}}));
    EXPECT_EQ(Created(none), 0);
    EXPECT_EQ(Parked(a), 12);
    EXPECT_EQ(Parked(b), 3);
    // The frame after the last clone finds nothing left to make and closes creation for good.
    EXPECT_TRUE(pool->initCompleted);
    // Clones in advance are parked: inactive, under the holder named as the pool, which hangs under the
    // manager.
    Transform* holder = pool->FindQueue("PoolT_A")->transform.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject->name, "PoolT_A");
    EXPECT_EQ(holder->parent(), pool->transform);
    ASSERT_EQ(holder->childCount(), 12);
    EXPECT_FALSE(holder->GetChild(0)->gameObject->activeSelf());
    EXPECT_EQ(holder->GetChild(0)->gameObject->name, "PoolT_A(Clone)");
}

TEST_F(PoolTest, NoticesFirstCreationOnceThenHandOutAtEachTake) {
    Prefab a = ProbeTemplate("PoolT_Notices");
    pool->queueInitInfos = {{a, 1}};
    Frames(1);
    // Creation in advance gives the creation notices only; the reuse notices wait until somebody
    // takes the object.
    EXPECT_EQ(Events(), (std::vector<std::string>{"probe.OnEnable", "probe.ManualInstantiateInit",
                                                  "reuse.ExtraFirstInstantiateInit"}));
    Events().clear();
    GameObject* g = PoolManager::PoolInstantiate(a, {1, 2, 0}, nullptr);
    // OnEnable comes again because the parked clone is switched back on. The creation notices are
    // not repeated.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"probe.OnEnable", "probe.ManualReuse", "reuse.ExtraReuse"}));
    for (int i = 0; i < 3; ++i) {
        PoolManager::PoolDestroy(g);
        EXPECT_EQ(PoolManager::PoolInstantiate(a, {}, nullptr), g);  // the one parked object comes back
    }
    EXPECT_EQ(ProbeOf(g)->inits, 1);
    // One take before the loop and three inside it.
    EXPECT_EQ(ProbeOf(g)->reuses, 4);
}

TEST_F(PoolTest, TakeWithoutPoolCreatesItAndReturnParksThere) {
    Prefab a = ProbeTemplate("PoolT_OnDemand");
    EXPECT_EQ(pool->FindQueue("PoolT_OnDemand"), nullptr);
    GameObject* g = PoolManager::PoolInstantiate(a, {2, 3, 0}, 30.f, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name, "PoolT_OnDemand(Clone)");
    EXPECT_TRUE(g->activeInHierarchy());
    EXPECT_EQ(g->transform->position(), Vector3(2, 3, 0));
    EXPECT_FLOAT_EQ(g->transform->rotationZ(), 30.f);
    // With nothing parked, a single take does both halves: the new clone gets its creation notices
    // and then, in the same call, its reuse notices.
    EXPECT_EQ(Events(), (std::vector<std::string>{"probe.OnEnable", "probe.ManualInstantiateInit",
                                                  "reuse.ExtraFirstInstantiateInit", "probe.ManualReuse",
                                                  "reuse.ExtraReuse"}));
    EXPECT_EQ(Parked(a), 0);
    EXPECT_EQ(Created(a), 0);  // clones made on demand are not counted
    PoolManager::PoolDestroy(g);
    EXPECT_EQ(Parked(a), 1);
    EXPECT_EQ(Created(a), 0);
    EXPECT_FALSE(g->activeSelf());
    // A return does more than switch the object off: it also moves it to the park position and
    // hangs it under the pool's holder.
    EXPECT_EQ(g->transform->position(), PoolManager::kParkPosition);
    EXPECT_EQ(g->transform->parent(), pool->FindQueue("PoolT_OnDemand")->transform.get());
}

TEST_F(PoolTest, EmptyPoolGrowsByOnePerReturnedClone) {
    Prefab a = ProbeTemplate("PoolT_Grow");
    pool->queueInitInfos = {{a, 2}};
    // The first frame makes both clones, being under the limit of five, so two objects are parked
    // before the three takes.
    Frames(2);
    GameObject* taken[3];
    for (auto& t : taken) t = PoolManager::PoolInstantiate(a, {}, nullptr);
    EXPECT_EQ(Parked(a), 0);
    EXPECT_EQ(ProbeOf(taken[2])->inits, 1);  // the third was cloned on demand
    for (auto* t : taken) PoolManager::PoolDestroy(t);
    // The clone made on demand joins the queue when it comes back, so three are parked while the
    // created count stays at the two made in advance.
    EXPECT_EQ(Parked(a), 3);
    EXPECT_EQ(Created(a), 2);
}

TEST_F(PoolTest, TakesOldestFirst) {
    Prefab a = ProbeTemplate("PoolT_Fifo");
    GameObject* first = PoolManager::PoolInstantiate(a, {}, nullptr);
    GameObject* second = PoolManager::PoolInstantiate(a, {}, nullptr);
    PoolManager::PoolDestroy(first);
    PoolManager::PoolDestroy(second);
    // The queue is first in, first out; handing out the latest return would give `second` here.
    EXPECT_EQ(PoolManager::PoolInstantiate(a, {}, nullptr), first);
    EXPECT_EQ(PoolManager::PoolInstantiate(a, {}, nullptr), second);
}

TEST_F(PoolTest, ReturningTwiceParksOnce) {
    Prefab a = ProbeTemplate("PoolT_Twice");
    GameObject* g = PoolManager::PoolInstantiate(a, {}, nullptr);
    PoolManager::PoolDestroy(g);
    PoolManager::PoolDestroy(g);
    EXPECT_EQ(Parked(a), 1);
    EXPECT_EQ(PoolManager::PoolInstantiate(a, {}, nullptr), g);
    // The second take must clone: the object was not queued twice.
    GameObject* other = PoolManager::PoolInstantiate(a, {}, nullptr);
    EXPECT_NE(other, g);
    EXPECT_EQ(Parked(a), 0);
}

TEST_F(PoolTest, ActivatesBeforePlacingAndNotifiesAfterParenting) {
    Prefab a = ProbeTemplate("PoolT_Order");
    GameObject* parent = scene->CreateGameObject("Bullets");
    // The parent stands away from the origin so that world and local positions differ: world (4,
    // 5, 0) less (1, 1, 0) is the local (3, 4, 0) expected at the end.
    parent->transform->localPosition = {1, 1, 0};
    GameObject* g = PoolManager::PoolInstantiate(a, {}, nullptr);
    // Parked first, so that the next take reuses an object that already has a holder and a park
    // position to be seen at OnEnable.
    PoolManager::PoolDestroy(g);
    Transform* holder = g->transform->parent();
    ASSERT_EQ(PoolManager::PoolInstantiate(a, {4, 5, 0}, 90.f, parent->transform), g);
    Probe* p = ProbeOf(g);
    // OnEnable runs while the object is still at the park position under its holder, so a
    // component must not read its starting place there. ManualReuse sees the final position and
    // parent.
    EXPECT_EQ(p->positionAtEnable, PoolManager::kParkPosition);
    EXPECT_EQ(p->parentAtEnable, holder);
    EXPECT_EQ(p->positionAtReuse, Vector3(4, 5, 0));
    EXPECT_EQ(p->parentAtReuse, parent->transform);
    // World pose given at take time, kept through the re-parenting.
    EXPECT_EQ(g->transform->localPosition, Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(g->transform->rotationZ(), 90.f);
}

TEST_F(PoolTest, TakeBeforeFirstFrameFindsThePools) {
    Prefab a = ProbeTemplate("PoolT_Early");
    // Configured inside a build, the way the scene builder makes the manager: Awake sees the list.
    scene->BeginBuild();
    // A second manager beside the fixture's own. It takes over `instance`, so the static calls
    // below go to this one.
    GameObject* host = scene->CreateGameObject("PoolManager2");
    auto* early = host->AddComponent<PoolManager>();
    early->queueInitInfos = {{a, 3}};
    scene->EndBuild();
    EXPECT_EQ(PoolManager::instance, early);
    // No frame has run since the build, so the queue must have been set up on waking, not by the
    // creation that goes on frame by frame.
    ASSERT_NE(early->FindQueue("PoolT_Early"), nullptr);
    GameObject* g = PoolManager::PoolInstantiate(a, {}, nullptr);
    ASSERT_NE(g, nullptr);
    PoolManager::PoolDestroy(g);
    // None of the three listed clones exists yet, so the take made its own, and only that one is
    // parked after the return.
    EXPECT_EQ(early->ParkedCount("PoolT_Early"), 1);
}

TEST_F(PoolTest, RepeatedTemplateNameIsLoggedAndSkipped) {
    Prefab a = ProbeTemplate("PoolT_Dup"), b = ProbeTemplate("PoolT_AfterDup");
    // The second and third entries are bad, one by its repeated name and one by its empty
    // template. Each is logged, and neither keeps `b` from being made.
    pool->queueInitInfos = {{a, 2}, {a, 4}, {Prefab(), 1}, {b, 2}};
    Frames(4);
    EXPECT_TRUE(Logged("Pool name listed twice, skipped: PoolT_Dup"));
    EXPECT_TRUE(Logged("Can't find prefab: "));
    EXPECT_EQ(Created(a), 2);  // the first entry's size holds
    EXPECT_EQ(Created(b), 2);  // and the queues after the repeat are still made
    EXPECT_TRUE(pool->initCompleted);
}

TEST_F(PoolTest, TakeSkipsObjectsDestroyedWhileParked) {
    Prefab a = ProbeTemplate("PoolT_Dead");
    GameObject* g[3];
    for (auto& x : g) x = PoolManager::PoolInstantiate(a, {}, nullptr);
    for (auto* x : g) PoolManager::PoolDestroy(x);
    GameObject* third = g[2];  // the next one handed out
    scene->Destroy(g[0]);
    Frames(1);             // g[0] is freed
    scene->Destroy(g[1]);  // g[1] is queued for destruction this frame
    GameObject* taken = PoolManager::PoolInstantiate(a, {}, nullptr);
    EXPECT_EQ(taken, third);
    EXPECT_TRUE(taken->activeInHierarchy());
    EXPECT_EQ(Parked(a), 0);
}

TEST_F(PoolTest, ReturningNoneOrDestroyedLogsAndDoesNothing) {
    Prefab a = ProbeTemplate("PoolT_BadReturn");
    PoolManager::PoolDestroy(nullptr);
    EXPECT_TRUE(Logged("Can't find object to pool destroy"));
    GameObject* g = PoolManager::PoolInstantiate(a, {1, 0, 0}, nullptr);
    Ref<GameObject> stale = g;
    // Destroy only marks the object until the frame ends, so its name can still be logged below,
    // and the refused return leaves it active and unparked.
    scene->Destroy(g);
    PoolManager::PoolDestroy(g);
    EXPECT_TRUE(Logged("Can't pool destroy a destroyed object: PoolT_BadReturn(Clone)"));
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(Parked(a), 0);
    Frames(1);
    // Emptied so that the same message from the null return above cannot satisfy the last check.
    logs.clear();
    PoolManager::PoolDestroy(stale);  // freed: reads as none
    EXPECT_TRUE(Logged("Can't find object to pool destroy"));
}

TEST_F(PoolTest, ObjectWithoutPoolReuseIsLoggedAndStillHandedOut) {
    // A template with no components at all: there is nobody to notify, but taking, placing and
    // parking must work as usual.
    Prefab bare = Templates::Register("PoolT_Bare", [](GameObject&) {});
    GameObject* g = PoolManager::PoolInstantiate(bare, {0, 4, 0}, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(Logged("No PoolReuse in PoolT_Bare(Clone)"));
    EXPECT_EQ(g->transform->position(), Vector3(0, 4, 0));
    PoolManager::PoolDestroy(g);
    logs.clear();
    EXPECT_EQ(PoolManager::PoolInstantiate(bare, {0, 5, 0}, nullptr), g);
    EXPECT_TRUE(g->activeInHierarchy());
    // The log was emptied after the return, and the whole of it is compared, so a take of a parked
    // object logs this line exactly once.
    EXPECT_EQ(logs, (std::vector<std::string>{"No PoolReuse in PoolT_Bare(Clone)"}));
}

TEST_F(PoolTest, EmptyTemplateOrNoManagerAnswersNone) {
    EXPECT_EQ(PoolManager::PoolInstantiate(Prefab(), nullptr), nullptr);
    EXPECT_TRUE(Logged("Can't find prefab: "));
    Prefab a = ProbeTemplate("PoolT_NoManager");
    GameObject* g = PoolManager::PoolInstantiate(a, nullptr);
    scene->Destroy(pool->gameObject);
    // The destruction takes effect with the frame; after it `instance` is null and takes answer
    // null instead of cloning.
    Frames(1);
    EXPECT_EQ(PoolManager::instance, nullptr);
    EXPECT_EQ(PoolManager::PoolInstantiate(a, nullptr), nullptr);
    EXPECT_TRUE(Logged("Can't find PoolManager"));
    GameObject* loose = scene->CreateGameObject("Loose(Clone)");
    PoolManager::PoolDestroy(loose);
    EXPECT_FALSE(loose->activeSelf());  // out of play even without a pool
    (void)g;
}

TEST_F(PoolTest, DestroyedHolderIsMadeAgain) {
    Prefab a = ProbeTemplate("PoolT_Holder");
    GameObject* g = PoolManager::PoolInstantiate(a, {}, nullptr);
    GameObject* h = PoolManager::PoolInstantiate(a, {}, nullptr);
    PoolManager::PoolDestroy(g);
    // Only the holder is destroyed. The manager still has its queue for this name, so the next
    // return has to notice the dead transform and make a new holder.
    scene->Destroy(pool->FindQueue("PoolT_Holder")->transform.get()->gameObject);
    Frames(1);  // the holder and g are gone
    PoolManager::PoolDestroy(h);
    Transform* holder = h->transform->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject->name, "PoolT_Holder");
    EXPECT_EQ(holder->parent(), pool->transform);
    // `g` was parked first, but as a child of the old holder it died with it, so `h` is the next
    // live object.
    EXPECT_EQ(PoolManager::PoolInstantiate(a, {}, nullptr), h);
}

TEST(PoolName, CutsAtTheFirstCloneSuffix) {
    struct Case {
        const char* name;
        const char* pool;
    };
    // Everything from the first suffix on is cut, wherever it stands: "Bullet(Clone) 3" loses its
    // number too, and "Bul(Clone)let" becomes "Bul". A name without the suffix comes back
    // unchanged.
    const Case cases[] = {
        {"Bullet(Clone)", "Bullet"},
        {"Bullet", "Bullet"},
        {"Bullet(Clone)(Clone)", "Bullet"},
        {"Bullet(Clone) 3", "Bullet"},
        {"(Clone)", ""},
        {"Bul(Clone)let", "Bul"},
        {"Enemy-Big-Missile(Clone)", "Enemy-Big-Missile"},
    };
    for (const Case& c : cases) EXPECT_EQ(PoolManager::PoolNameOf(c.name), c.pool) << c.name;
}

TEST_F(PoolTest, ReturnedObjectOfUnknownNameMakesItsPool) {
    GameObject* g = scene->CreateGameObject("Stray(Clone)");
    // This object never came from a pool. Its name alone decides where it goes, so the return
    // makes the queue and the holder for "Stray".
    PoolManager::PoolDestroy(g);
    ASSERT_NE(pool->FindQueue("Stray"), nullptr);
    EXPECT_EQ(pool->ParkedCount("Stray"), 1);
    EXPECT_EQ(g->transform->parent()->gameObject->name, "Stray");
}

// A level's start fills a pool to the count it can have alive at once, the objects already handed out
// included, and the pool measures that count in play: the most out at once since its last reset.
TEST_F(PoolTest, WarmsToACountAndMeasuresTheMostHandedOutAtOnce) {
    Prefab a = ProbeTemplate("PoolT_Warm"), b = ProbeTemplate("PoolT_Idle");
    GameObject* out = PoolManager::PoolInstantiate(a, {}, nullptr);  // cloned: nothing was parked
    pool->Warm(a, 4);
    EXPECT_EQ(Parked(a), 3);  // with the one out, four
    pool->Warm(a, 2);         // already there: nothing more is made
    EXPECT_EQ(Parked(a), 3);
    pool->Warm(b, 0);
    EXPECT_EQ(Parked(b), 0);

    pool->ResetPeaks();
    EXPECT_EQ(pool->Peaks(), (std::vector<std::pair<std::string, int>>{{"PoolT_Warm", 1}}));
    std::vector<GameObject*> taken;
    for (int i = 0; i < 4; ++i) taken.push_back(PoolManager::PoolInstantiate(a, {}, nullptr));
    EXPECT_EQ(Parked(a), 0);  // the fifth came from a clone
    for (GameObject* g : taken) PoolManager::PoolDestroy(g);
    PoolManager::PoolDestroy(taken[0]);                                 // returned twice: counted once
    EXPECT_EQ(PoolManager::PoolInstantiate(a, {}, nullptr), taken[0]);  // the oldest parked
    EXPECT_EQ(pool->Peaks(), (std::vector<std::pair<std::string, int>>{{"PoolT_Warm", 5}}));
    // A new measure starts from what is out now: the first object and the one just taken.
    pool->ResetPeaks();
    EXPECT_EQ(pool->Peaks(), (std::vector<std::pair<std::string, int>>{{"PoolT_Warm", 2}}));
    PoolManager::PoolDestroy(out);
}

namespace {
// Takes its probe in its first Start only, as a part that finds a sibling once would.
struct SiblingKeeper : MyBehaviour {
    Ref<Probe> sibling;
    void Start() override { sibling = GetComponent<Probe>(); }
};
}  // namespace

// References taken from outside to a handed-out object (its root, a component, a child) read as none
// once it is returned, and stay none when the same object is handed out again; what the object holds of
// itself (its notice lists, a sibling found in its own Start) reaches the same parts in every life. A
// pooled object riding on it lives its own lives.
TEST_F(PoolTest, ReferencesToAPastLifeReadAsNone) {
    Prefab a = Templates::Register("PoolT_Lives", [](GameObject& root) {
        auto* reuse = root.AddComponent<ProbeReuse>();
        auto* probe = root.AddComponent<Probe>();
        reuse->customReuseScripts = {probe};
        root.AddComponent<SiblingKeeper>();
        root.scene()->CreateGameObject("Child", root.transform);
    });
    Prefab rider = ProbeTemplate("PoolT_Rider");
    GameObject* g = PoolManager::PoolInstantiate(a, {}, nullptr);
    Frames(1);
    Probe* probe = ProbeOf(g);
    GameObject* child = g->transform->Find("Child")->gameObject;
    GameObject* r = PoolManager::PoolInstantiate(rider, {}, g->transform);
    Ref<GameObject> root = g, childRef = child, riderRef = r;
    Ref<Probe> part = probe;
    ASSERT_TRUE(root && part && childRef && riderRef);
    EXPECT_TRUE(root.SameTarget(Ref<GameObject>(g)));

    PoolManager::PoolDestroy(g);
    EXPECT_FALSE(root);
    EXPECT_FALSE(part);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(riderRef.get(), r);  // parked with its carrier, still in its own life

    ASSERT_EQ(PoolManager::PoolInstantiate(a, {}, nullptr), g);
    EXPECT_FALSE(root);
    EXPECT_FALSE(part);
    EXPECT_FALSE(root.SameTarget(Ref<GameObject>(g)));
    EXPECT_EQ(probe->reuses, 2);  // the notice list reached the probe in both lives
    Frames(1);
    EXPECT_EQ(g->GetComponent<SiblingKeeper>()->sibling.get(), probe);
    Ref<GameObject> now = g;
    EXPECT_EQ(now.get(), g);
}
