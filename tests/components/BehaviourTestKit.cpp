/*
 * Builds the objects that behaviour tests act on and wires them so that a test can follow what
 * happened. SetUp prepares the pool and the game object, and the helpers then add parts to objects
 * of the same scene. Every recorder is handed the fixture's one journal and is told apart by its
 * id.
 */
#include "components/BehaviourTestKit.h"

namespace behaviourtest {

int CountLogged(const std::vector<std::string>& logs, const std::string& text) {
    int n = 0;
    // Adds one per matching line, however often the text occurs in it: "hit hit" counts once for
    // "hit". An empty text matches every line.
    for (auto& l : logs) n += l.find(text) != std::string::npos;
    return n;
}

void BehaviourTest::SetUp() {
    SceneTest::SetUp();
    journal.lines.clear();
    pool = scene->CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    GameObject* g = scene->CreateGameObject("GameController");
    game = g->AddComponent<HolderOnlyGame>();
    game->fxParent = scene->CreateGameObject("FX")->transform;
    game->trailFxParent = scene->CreateGameObject("TrailFX")->transform;
}

RecordingExecutor* BehaviourTest::Recorder(GameObject* g, const std::string& id) {
    auto* e = g->AddComponent<RecordingExecutor>();
    e->journal = &journal;
    e->id = id;
    return e;
}

BoxCollider2D* BehaviourTest::Trigger(GameObject* g, bool body) {
    auto* box = g->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    // Without `body` the object gets no Rigidbody2D here; a kinematic one is not moved by gravity
    // or forces.
    if (body) g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    return box;
}

GameObject* BehaviourTest::Make(const std::string& name, const std::string& tag, Vector3 position) {
    GameObject* g = scene->CreateGameObject(name);
    g->tag = tag;
    g->transform->localPosition = position;
    return g;
}

BehaviourTest::Victim BehaviourTest::MakeVictim(GameObject* g, float health, bool poolDestroy,
                                                bool withDestroyExecutor) {
    Victim v;
    v.object = g;
    v.health = g->AddComponent<Health>();
    v.health->health = health;
    v.damage = g->AddComponent<TakeDamageSystem>();
    v.damage->healthComponent = v.health;
    v.damage->hitExecutor = Recorder(g, "hit");
    v.damage->extraHitExecutor = Recorder(g, "extraHit");
    v.healthBar = g->AddComponent<RecordingHealthBar>();
    v.damage->updateUISystem = v.healthBar;
    // Stopping here leaves the destroy fields unassigned and `poolDestroy` unused, for tests of
    // damage alone.
    if (!withDestroyExecutor) return v;
    v.destroySystem = g->AddComponent<DestroySystem>();
    v.destroySystem->poolDestroy = poolDestroy;
    v.destroyExecutor = g->AddComponent<DestroyExecutor>();
    v.destroyExecutor->destroySystem = v.destroySystem;
    v.destroyExecutor->extraExecutor = Recorder(g, "extra");
    v.destroyExecutor->fxExecutor = Recorder(g, "fx");
    v.destroyExecutor->floatingScoreTextExecutor = Recorder(g, "score");
    v.destroyExecutor->killExecutor = Recorder(g, "kill");
    // Joins the two halves: damage leads to the destroy executor, which holds the destroy system
    // and four recorders.
    v.damage->destroyExecutor = v.destroyExecutor;
    return v;
}

}  // namespace behaviourtest
