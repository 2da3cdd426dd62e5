#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/physics/TriggerBroadphase.h"

class Scene;
class Collider2D;
class Rigidbody2D;
class Transform;
class b2World;
class b2Body;
class ContactFilter;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

// The scene's 2D physics: Box2D for bodies and solid collisions, and per-layer trees (TriggerBroadphase)
// for trigger contacts and queries. Trigger contacts follow one rule: a contact exists between two enabled
// colliders on interacting layers when at least one is a trigger and at least one of the two has a
// Rigidbody2D (any body type). Enter, stay (every step) and exit are delivered after the step. A collider
// that is disabled, deactivated or destroyed while touching sends exit at once; re-enabling gives a fresh
// enter.
class Physics2D {
public:
    explicit Physics2D(Scene* scene);
    ~Physics2D();

    Vector2 gravity() const;
    void SetGravity(Vector2 g);

    // First hit along the ray within `distance`, on layers in `layerMask`; triggers are hit too.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e4f, int layerMask = ~0);
    // Every hit, nearest first. Fills `out` (cleared first) and returns the count.
    int RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                   std::vector<RaycastHit2D>& out);
    // Colliders whose shape contains the point.
    int OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out);

    size_t contactCount() const { return pairs_.size(); }

    // Engine side.
    void Step(float dt);
    void Shutdown();
    b2World* world() { return world_.get(); }
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void BodiesChanged() { ++bodyEpoch_; }
    // Called before a body is destroyed: colliders drop their fixtures on it.
    void ForgetFixtures(b2Body* body);
    uint64_t bodyEpoch() const { return bodyEpoch_; }
    // Whether the two may touch under the layer matrix and the contact rule.
    static bool CanTouch(const Collider2D* a, const Collider2D* b);
    static bool Participates(const Collider2D* c);

private:
    struct Pair {
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    enum class Phase { Enter, Stay, Exit };
    // Raw pointers are safe here: objects are freed only at the end of the frame, and events never
    // outlive the step or the removal that queued them.
    struct Event {
        Collider2D* a;
        Collider2D* b;
        Phase phase;
    };
    void SyncBodiesBeforeStep();
    void SyncBodiesAfterStep();
    void IntegrateTriggerBodies(float dt);
    void ReconcileFixture(Collider2D* c);
    void DestroyFixture(Collider2D* c);
    void FindPairs();
    void Dispatch();
    static void Deliver(Collider2D* self, Collider2D* other, Phase phase);

    Scene* scene_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactFilter> filter_;
    std::vector<Collider2D*> colliders_;
    std::vector<Pair> pairs_, newPairs_;
    std::vector<Event> events_;
    // Brings the leaves of the colliders on layers of `layerMask` up to their shapes as of now (code may
    // have moved objects since the last step), before a query.
    void RefreshLayers(uint32_t layerMask);
    TriggerBroadphase broadphase_;
    std::vector<std::pair<Collider2D*, Collider2D*>> candidates_;
    std::vector<Collider2D*> found_;
    uint32_t nextSerial_ = 1;
    uint64_t bodyEpoch_ = 1;
    bool dispatching_ = false;
    bool shutdown_ = false;
};
