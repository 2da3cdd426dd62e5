/*
 * Runs small scenes of circles and boxes through the physics step and checks trigger callbacks,
 * body motion, raycasts and point queries. Make builds an object with an optional body, a circle
 * collider and a ContactLog, whose counters the tests read after advancing with Frames or Steps.
 * Callbacks mostly arrive during a step, but disabling a collider or deactivating its object
 * delivers the exit inside that call. Queries need no step and see the scene as it stands.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// Counts trigger callbacks only, so solid contacts leave it at zero. The names in others keep the
// order in which the enters arrived.
struct ContactLog : Component {
    int enters = 0, stays = 0, exits = 0;
    std::vector<std::string> others;
    void OnTriggerEnter2D(Collider2D* o) override {
        ++enters;
        others.push_back(o->gameObject->name);
    }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

// None means no Rigidbody2D at all, just a collider, which the contact rule treats differently
// from a Static body.
enum class Body { None, Static, Kinematic, Dynamic };

class Physics : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Without gravity, Dynamic bodies stay where a test puts them; the landing test turns it
        // back on for itself.
        scene->physics().SetGravity({0, 0});
    }
    // Radius, trigger flag and body type are set after the components are added but before any
    // step, so the first step already sees the final shape.
    GameObject* Make(const char* name, Vector2 pos, Body body, bool trigger, float radius = 0.5f) {
        GameObject* g = scene->CreateGameObject(name);
        g->transform->localPosition = pos;
        if (body != Body::None) {
            auto* rb = g->AddComponent<Rigidbody2D>();
            rb->SetBodyType(body == Body::Static      ? RigidbodyType2D::Static
                            : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                                      : RigidbodyType2D::Dynamic);
        }
        auto* c = g->AddComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        g->AddComponent<ContactLog>();
        return g;
    }
    static ContactLog* LogOf(GameObject* g) { return g->GetComponent<ContactLog>(); }
    // Frames enough for at least `steps` fixed steps.
    void Steps(int steps) { Frames(steps * 6 / 5 + 1); }
};
}  // namespace

TEST_F(Physics, ContactRuleOverBodyTypesAndTriggers) {
    const Body bodies[] = {Body::None, Body::Static, Body::Kinematic, Body::Dynamic};
    const char* names[] = {"none", "static", "kinematic", "dynamic"};
    for (int ba = 0; ba < 4; ++ba)
        for (int bb = 0; bb < 4; ++bb)
            for (int ta = 0; ta < 2; ++ta)
                for (int tb = 0; tb < 2; ++tb) {
                    SCOPED_TRACE(std::string(names[ba]) + (ta ? " trigger" : " solid") + " vs " + names[bb] +
                                 (tb ? " trigger" : " solid"));
                    // For a static trigger against a dynamic solid, ((1 * 4 + 3) * 4 + 2 + 0) * 10
                    // gives x = 300. The two circles are 0.3 apart with radii of 0.5, so they
                    // overlap in every case.
                    float x = float(((ba * 4 + bb) * 4 + ta * 2 + tb) * 10);  // each case far from the others
                    GameObject* a = Make("a", {x, 0}, bodies[ba], ta);
                    GameObject* b = Make("b", {x + 0.3f, 0}, bodies[bb], tb);
                    // Two steps come to 2 * 6 / 5 + 1 = 3 frames in integer arithmetic.
                    Steps(2);
                    // At least one collider must be a trigger and at least one object must have a
                    // body, of whatever type; two static bodies qualify.
                    bool expected = (ta || tb) && (bodies[ba] != Body::None || bodies[bb] != Body::None);
                    EXPECT_EQ(LogOf(a)->enters, expected ? 1 : 0);
                    EXPECT_EQ(LogOf(b)->enters, expected ? 1 : 0);
                    scene->Destroy(a);
                    scene->Destroy(b);
                    // Destroy takes effect at the end of a frame, so this one clears the pair
                    // before the next is made.
                    Frames(1);
                }
}

TEST_F(Physics, StayEveryStepThenExitWhenApart) {
    GameObject* a = Make("a", {0, 0}, Body::Kinematic, true);
    GameObject* b = Make("b", {0.5f, 0}, Body::None, false);
    Frames(2);  // first step: enter
    EXPECT_EQ(LogOf(a)->enters, 1);
    // Taken as a baseline, so the count below covers exactly the next 30 frames, whatever the
    // first two added.
    int stays = LogOf(a)->stays;
    Frames(30);  // 0.5 s = 30 more steps
    EXPECT_EQ(LogOf(a)->stays - stays, 30);
    EXPECT_EQ(LogOf(b)->stays, LogOf(a)->stays);
    // The centres are now 4.5 apart against a radius sum of 1, so the next step ends the contact
    // for both sides.
    a->transform->localPosition = {5, 0, 0};
    Frames(2);
    EXPECT_EQ(LogOf(a)->exits, 1);
    EXPECT_EQ(LogOf(b)->exits, 1);
}

TEST_F(Physics, KinematicBodyMovedByVelocityEntersStaticTrigger) {
    GameObject* wall = Make("wall", {3, 0}, Body::None, true);
    GameObject* mover = Make("mover", {0, 0}, Body::Kinematic, false, 0.25f);
    mover->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    // Half a second at 5 units per second covers 2.5 units. The circles touch once the mover
    // passes x = 3 - 0.5 - 0.25 = 2.25, so there is time to enter.
    Frames(30);
    EXPECT_EQ(LogOf(wall)->enters, 1);
    EXPECT_EQ(LogOf(wall)->others.front(), "mover");
    EXPECT_GT(mover->transform->position().x, 2.0f);  // the body moved its transform
}

TEST_F(Physics, ExitOnDisableDeactivateDestroyAndFreshEnterAfter) {
    GameObject* a = Make("a", {0, 0}, Body::Kinematic, true);
    GameObject* b = Make("b", {0.2f, 0}, Body::None, true);
    Frames(2);
    ASSERT_EQ(LogOf(a)->enters, 1);

    b->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(LogOf(a)->exits, 1);  // at once
    Frames(3);
    EXPECT_EQ(LogOf(a)->enters, 1);
    // Neither object has moved, yet the overlap counts as a new contact because the disable ended
    // the old one.
    b->GetComponent<Collider2D>()->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(LogOf(a)->enters, 2);

    // Deactivating the whole object ends the contact at once too, just as disabling its collider
    // did.
    b->SetActive(false);
    EXPECT_EQ(LogOf(a)->exits, 2);
    b->SetActive(true);
    Frames(2);
    EXPECT_EQ(LogOf(a)->enters, 3);

    scene->Destroy(b);
    Frames(1);
    // The exit comes from the destruction; the check three frames later shows that it is not
    // delivered a second time.
    EXPECT_EQ(LogOf(a)->exits, 3);
    Frames(3);
    EXPECT_EQ(LogOf(a)->exits, 3);
}

TEST_F(Physics, HandlerThatDestroysOrPoolsDuringDispatchIsSafe) {
    static int hits;  // counted by the handler: the target itself may be gone
    struct Killer : Component {
        bool pool = false;
        void OnTriggerEnter2D(Collider2D* other) override {
            ++hits;
            if (pool) {
                // Both sides are switched off in the middle of dispatch, so the contacts still
                // waiting in this step must be dropped for the target.
                other->gameObject->SetActive(false);  // as a pool return does
                gameObject->SetActive(false);
            } else {
                gameObject->scene()->Destroy(other->gameObject);
                gameObject->scene()->Destroy(gameObject);
            }
        }
    };
    for (bool pool : {false, true}) {
        // The counter is static and keeps its value between passes, so each pass has to reset it.
        hits = 0;
        // Several bullets touching one target in the same step.
        GameObject* target = Make("target", {0, 0}, Body::Kinematic, true, 1);
        target->AddComponent<Killer>()->pool = pool;
        // The bullets sit at x = 0 to 0.3, well inside the target's radius of 1, so all four
        // contacts begin in one step. They also overlap each other, but only the target carries a
        // Killer.
        for (int i = 0; i < 4; ++i) Make("bullet", {0.1f * float(i), 0}, Body::Kinematic, true, 0.2f);
        Frames(3);
        // Destroyed objects live on to the end of the frame and hear every contact of the step;
        // a deactivated (pooled) one hears no more after the first.
        EXPECT_EQ(hits, pool ? 1 : 4);
        if (!pool) {
            EXPECT_EQ(scene->Find("target"), nullptr);
        }
        Frames(3);
        // Walks a copy of the root list, so the loop does not depend on the scene's own list while
        // objects are being destroyed. This empties the scene for the second pass.
        for (GameObject* r : std::vector<GameObject*>(scene->roots())) scene->Destroy(r);
        Frames(1);
    }
}

TEST_F(Physics, DragForceAndSimulatedSwitch) {
    GameObject* g = Make("g", {0, 0}, Body::Dynamic, true);
    auto* rb = g->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({10, 0});
    rb->SetDrag(5);
    // With a drag of 5, speed decays roughly as 10 * e^(-5t), to under 0.1 after one second, and
    // the distance covered approaches 10 / 5 = 2 units, hence the bound of 1.5.
    Frames(60);
    EXPECT_LT(rb->velocity().x, 0.1f);  // drag has all but stopped it
    float x = g->transform->position().x;
    EXPECT_GT(x, 1.5f);
    rb->SetDrag(0);
    rb->SetSimulated(false);
    // The velocity is set while simulation is off, to show that the body stays at x even though it
    // has a speed.
    rb->SetVelocity({10, 0});
    Frames(30);
    EXPECT_FLOAT_EQ(g->transform->position().x, x);  // not simulated: no motion
    rb->SetSimulated(true);
    // Clears the leftover speed of 10, so the force test below starts from rest.
    rb->SetVelocity({0, 0});
    for (int i = 0; i < 60; ++i) {
        // The force has to be added again every frame because it lasts for one step; 60 pushes of
        // 1/60 s add up to a speed of about 1.
        rb->AddForce({1, 0});  // 1 unit of force on mass 1 for one second
        Frames(1);
    }
    EXPECT_NEAR(rb->velocity().x, 1.0f, 0.15f);
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({0, 2});
    Frames(30);
    EXPECT_NEAR(rb->velocity().y, 2, 1e-4);
}

TEST_F(Physics, LayerMatrixFiltersContacts) {
    Layers::SetLayerName(8, "Player");
    Layers::SetLayerName(9, "PlayerBullet");
    Layers::IgnoreLayerCollision(8, 9);
    GameObject* a = Make("a", {0, 0}, Body::Kinematic, true);
    GameObject* b = Make("b", {0.2f, 0}, Body::Kinematic, true);
    // The layers are set before the first frame, so no contact can begin on the default layer.
    a->layer = 8;
    b->layer = 9;
    Frames(3);
    EXPECT_EQ(LogOf(a)->enters, 0);
    // Passing false lifts the ban. The circles already overlap, and the contact begins without
    // either of them moving.
    Layers::IgnoreLayerCollision(8, 9, false);
    Frames(2);
    EXPECT_EQ(LogOf(a)->enters, 1);
}

TEST_F(Physics, DynamicBodyLandsOnSolidGround) {
    scene->physics().SetGravity({0, -9.81f});
    GameObject* ground = scene->CreateGameObject("BorderBottom");
    ground->transform->localPosition = {0, -10.5f, 0};
    auto* box = ground->AddComponent<BoxCollider2D>();
    // One unit high and centred at y = -10.5, the box has its top at -10, so a circle of radius
    // 0.5 comes to rest at -9.5. It is 20 wide, so the ghost at x = 3 passes through it as well.
    box->size = {20, 1};
    GameObject* crate = Make("crate", {0, 0}, Body::Dynamic, false, 0.5f);
    // A trigger-only body is not stopped by the ground: it falls through and reports the contact.
    GameObject* ghost = Make("ghost", {3, 0}, Body::Dynamic, true, 0.5f);
    // Four seconds of free fall cover about 78 units, which takes the ghost far below the -20
    // checked here.
    Frames(240);
    EXPECT_NEAR(crate->transform->position().y, -9.5f, 0.05f);
    EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->velocity().y, 0, 0.1f);
    EXPECT_LT(ghost->transform->position().y, -20.f);
    EXPECT_EQ(LogOf(ghost)->enters, 1);
    EXPECT_EQ(LogOf(ghost)->exits, 1);
}

TEST_F(Physics, RaycastOrderMaskTriggersAndDistance) {
    // Made from far to near, so the expected order can come only from distance. The second circle
    // is solid and the others are triggers, and the ray must report both kinds.
    for (int i = 3; i >= 1; --i) {
        GameObject* g = Make(("t" + std::to_string(i)).c_str(), {float(i) * 2, 0}, Body::None, i != 2);
        g->layer = i;
    }
    std::vector<RaycastHit2D> hits;
    int n = scene->physics().RaycastAll({0, 0}, {1, 0}, 100, ~0, hits);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].collider->gameObject->name, "t1");
    EXPECT_EQ(hits[1].collider->gameObject->name, "t2");
    EXPECT_EQ(hits[2].collider->gameObject->name, "t3");
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-3);

    // The mask leaves out layer 1, so the nearest circle is passed over and t2 is the first hit.
    RaycastHit2D first = scene->physics().Raycast({0, 0}, {1, 0}, 100, (1 << 2) | (1 << 3));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->gameObject->name, "t2");

    // The near edges lie at 1.5, 3.5 and 5.5, so a length of 3.6 reaches two of them.
    EXPECT_EQ(scene->physics().RaycastAll({0, 0}, {1, 0}, 3.6f, ~0, hits), 2);
    EXPECT_FALSE(scene->physics().Raycast({0, 0}, {0, 1}, 100, ~0));
}

// Queries answer with shapes and layers as they are now, though the physics keeps its colliders by layer
// and place: one moved by code since the step is found where it went, one moved to another layer is found
// on that layer only, and its contacts follow the new layer's matrix at the next step.
TEST_F(Physics, QueriesAndContactsFollowMovesAndLayersChangedByCode) {
    Layers::SetLayerName(8, "Player");
    Layers::SetLayerName(9, "PlayerBullet");
    Layers::IgnoreLayerCollision(0, 9);
    GameObject* a = Make("a", {0, 0}, Body::Kinematic, true);
    GameObject* b = Make("b", {50, 0}, Body::Kinematic, true);
    b->layer = 8;
    Steps(2);
    // Moved without a step in between. The circle now spans x = -0.2 to 0.8, so the point at 0.6
    // lies inside it but outside a, which ends at 0.5.
    b->transform->localPosition = {0.3f, 0, 0};
    std::vector<Collider2D*> found;
    ASSERT_EQ(scene->physics().OverlapPoint({0.6f, 0}, 1 << 8, found), 1);
    EXPECT_EQ(found[0]->gameObject, b);
    // Cast downwards from y = 5 onto a circle whose top is at 0.5, which gives the distance of
    // 4.5.
    RaycastHit2D hit = scene->physics().Raycast({0.3f, 5}, {0, -1}, 10, 1 << 8);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    Steps(1);
    EXPECT_EQ(LogOf(a)->enters, 1);

    b->layer = 9;
    // The layer change shows in queries at once, while the contact with a ends only at the step
    // that follows.
    EXPECT_EQ(scene->physics().OverlapPoint({0.6f, 0}, 1 << 8, found), 0);
    EXPECT_EQ(scene->physics().OverlapPoint({0.6f, 0}, 1 << 9, found), 1);
    Steps(1);
    EXPECT_EQ(LogOf(a)->exits, 1);  // layer 9 does not meet layer 0
    // Layer 8 may meet layer 0, so going back to it starts a second contact although nothing has
    // moved.
    b->layer = 8;
    Steps(1);
    EXPECT_EQ(LogOf(a)->enters, 2);
}

// Hits at one distance and contacts that begin in one step come in the order the colliders were made,
// whichever layers they are on.
TEST_F(Physics, EqualHitsAndNewContactsComeInColliderOrderWhateverTheirLayers) {
    // Kept off the ray and away from the test point so that it does not appear among the four
    // results. It also supplies the body that the circles lack, without which no contact would
    // begin.
    GameObject* probe = Make("probe", {0, -5}, Body::Kinematic, true, 0.2f);
    // Out of order and with a repeat on purpose: sorting by layer would give c1, c3, c2, c0
    // instead of the order of creation.
    const int layers[] = {6, 1, 3, 1};
    std::vector<std::string> made;
    for (int i = 0; i < 4; ++i) {
        GameObject* g = Make(("c" + std::to_string(i)).c_str(), {3, 0}, Body::None, true);
        g->layer = layers[i];
        made.push_back(g->name);
    }
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(scene->physics().RaycastAll({0, 0}, {1, 0}, 10, ~0, hits), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hits[size_t(i)].collider->gameObject->name, made[size_t(i)]);
    std::vector<Collider2D*> found;
    ASSERT_EQ(scene->physics().OverlapPoint({3, 0}, ~0, found), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(found[size_t(i)]->gameObject->name, made[size_t(i)]);

    // Moving the probe onto all four circles makes their contacts begin in the same step, so
    // others records the order of delivery.
    probe->transform->localPosition = {3, 0, 0};
    Steps(1);
    EXPECT_EQ(LogOf(probe)->others, made);
}
