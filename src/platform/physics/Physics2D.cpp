/*
 * Runs 2D physics for one scene: Box2D moves and collides solid shapes, while trigger contacts are
 * found and reported here. Step copies transforms into bodies, simulates, copies the results back,
 * then compares the overlapping trigger pairs with those of the step before and delivers enter,
 * stay and exit events. Raycasts and point queries can come between steps, so they first refresh
 * the shapes on the wanted layers. Colliders carry their own bookkeeping: listIndex_ is -1 while
 * unregistered, serial_ orders pairs and contacts_ counts entries in pairs_.
 */
#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"

// Solid collisions obey the layer matrix too.
class ContactFilter : public b2ContactFilter {
public:
    // Replaces Box2D's own category and group filtering; a fixture with no collider behind it is
    // let through.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
        auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
        if (!ca || !cb) return true;
        return Layers::Interact(ca->gameObject->layer, cb->gameObject->layer);
    }
};

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform : nullptr;
}

namespace {
b2Vec2 B2(Vector2 v) {
    return {v.x, v.y};
}

b2AABB AabbOf(const Collider2D::WorldShape& s) {
    b2AABB box;
    if (s.circle) {
        box.lowerBound = {s.center.x - s.radius, s.center.y - s.radius};
        box.upperBound = {s.center.x + s.radius, s.center.y + s.radius};
        return box;
    }
    float r = s.angle * Mathf::Deg2Rad;
    float cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    float ex = cs * s.halfExtents.x + sn * s.halfExtents.y;
    float ey = sn * s.halfExtents.x + cs * s.halfExtents.y;
    box.lowerBound = {s.center.x - ex, s.center.y - ey};
    box.upperBound = {s.center.x + ex, s.center.y + ey};
    return box;
}

// The shape in world coordinates, for Box2D's exact queries (identity transform).
struct ShapeHolder {
    // `shape` points at one of these two members, so a holder must stay where it was built: a copy
    // would point into the original.
    b2PolygonShape poly;
    b2CircleShape circle;
    const b2Shape* shape = nullptr;
    explicit ShapeHolder(const Collider2D::WorldShape& s) {
        if (s.circle) {
            circle.m_p = B2(s.center);
            circle.m_radius = std::max(s.radius, 1e-4f);
            shape = &circle;
        } else {
            // The minimum keeps a collider scaled to nothing usable, since Box2D cannot build a
            // polygon without area.
            poly.SetAsBox(std::max(s.halfExtents.x, 1e-4f), std::max(s.halfExtents.y, 1e-4f), B2(s.center),
                          s.angle * Mathf::Deg2Rad);
            shape = &poly;
        }
    }
};

bool Overlap(const Collider2D::WorldShape& a, const Collider2D::WorldShape& b) {
    if (a.circle && b.circle) {
        float r = a.radius + b.radius;
        // Strictly less, so circles that just touch do not overlap: radii 1 and 2 at distance 3
        // compare 9 < 9.
        return (a.center - b.center).sqrMagnitude() < r * r;
    }
    ShapeHolder sa(a), sb(b);
    b2Transform id;
    id.SetIdentity();
    return b2TestOverlap(sa.shape, 0, sb.shape, 0, id, id);
}

// A pair's key, the same whichever collider comes first.
uint64_t KeyOf(uint32_t sa, uint32_t sb) {
    // The lower serial takes the high half, so sorting by key orders pairs by their older
    // collider, then by the younger: serials 7 and 3 give (3 << 32) | 7.
    return sa < sb ? (uint64_t(sa) << 32) | sb : (uint64_t(sb) << 32) | sa;
}
}  // namespace

Physics2D::Physics2D(Scene* scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      filter_(std::make_unique<ContactFilter>()) {
    // Box2D stores only the pointer; filter_ owns the object.
    world_->SetContactFilter(filter_.get());
    colliders_.reserve(4096);
    pairs_.reserve(4096);
    newPairs_.reserve(4096);
    events_.reserve(4096);
    candidates_.reserve(4096);
    found_.reserve(256);
}

Physics2D::~Physics2D() = default;

// From here on colliders are neither added nor removed and Step does nothing, so objects disabled
// while the scene goes down send no exit events.
void Physics2D::Shutdown() {
    shutdown_ = true;
}

Vector2 Physics2D::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 g) {
    world_->SetGravity(B2(g));
}

// A collider without a body takes part; one whose body has simulated() off does not.
bool Physics2D::Participates(const Collider2D* c) {
    if (!c->isActiveAndEnabled()) return false;
    Rigidbody2D* rb = c->attachedRigidbody();
    return !rb || rb->simulated();
}

// The whole contact rule except the overlap itself. FindPairs repeats these tests on values it has
// cached, so a change here has to be made there too.
bool Physics2D::CanTouch(const Collider2D* a, const Collider2D* b) {
    if (!a->isTrigger && !b->isTrigger) return false;  // solid pairs are Box2D's business
    if (!a->attachedRigidbody() && !b->attachedRigidbody()) return false;
    Rigidbody2D* ra = a->attachedRigidbody();
    if (ra && ra == b->attachedRigidbody()) return false;  // parts of one body never touch each other
    return Layers::Interact(a->gameObject->layer, b->gameObject->layer);
}

void Physics2D::AddCollider(Collider2D* c) {
    if (shutdown_ || c->listIndex_ >= 0) return;
    // A fresh serial on every registration, so a collider switched off and on again sorts as the
    // youngest and its new pairs never share a key with its old ones.
    c->serial_ = nextSerial_++;
    c->listIndex_ = int(colliders_.size());
    colliders_.push_back(c);
    // Placed at once rather than at the next step, because RefreshLayers only visits colliders the
    // broadphase already holds.
    c->world_ = c->ComputeWorldShape();
    broadphase_.Place(c, AabbOf(c->world_));
}

// Disabling and destroying both lead here; the second call finds listIndex_ at -1 and returns.
void Physics2D::RemoveCollider(Collider2D* c) {
    if (shutdown_ || c->listIndex_ < 0) return;
    DestroyFixture(c);
    broadphase_.Remove(c);
    int idx = c->listIndex_;
    // The last collider fills the gap: removing index 1 of 4 moves the one at 3 to 1. When c is
    // itself the last, the next line writes its own index back, so the reset to -1 has to come
    // after.
    colliders_[size_t(idx)] = colliders_.back();
    colliders_[size_t(idx)]->listIndex_ = idx;
    colliders_.pop_back();
    c->listIndex_ = -1;
    // Every contact it had ends now; both sides hear of it (the other side's handler may run at once).
    size_t first = events_.size();
    // The count spares colliders without contacts a scan of all pairs.
    if (c->contacts_ > 0) {
        size_t w = 0;
        for (size_t i = 0; i < pairs_.size(); ++i) {
            Pair& p = pairs_[i];
            if (p.a == c || p.b == c) {
                events_.push_back({p.a, p.b, Phase::Exit});
                --p.a->contacts_;
                --p.b->contacts_;
            } else {
                // Survivors slide down in their old order, because Step's merge needs pairs_
                // sorted by key.
                pairs_[w++] = p;
            }
        }
        pairs_.resize(w);
    }
    if (!dispatching_ && events_.size() > first) {
        // Outside a dispatch: deliver right away, while both colliders still exist.
        dispatching_ = true;
        // With dispatching_ set, a handler that disables another collider only appends its exits,
        // and this loop reaches them because it reads the size again each time. Events are looked
        // up by index for each call, as an append may move the vector's storage.
        for (size_t i = first; i < events_.size(); ++i) {
            Deliver(events_[i].a, events_[i].b, Phase::Exit);
            Deliver(events_[i].b, events_[i].a, Phase::Exit);
        }
        events_.resize(first);
        dispatching_ = false;
    }
}

// Box2D frees a body's fixtures along with the body, which would leave colliders with dangling
// pointers. This clears them while the fixture list can still be walked, and destroys nothing.
void Physics2D::ForgetFixtures(b2Body* body) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) {
            c->fixture_ = nullptr;
            c->fixtureBody_ = nullptr;
        }
}

// Drops the fixture and then the static body made for it, in that order, since destroying the body
// first would free the fixture with it. Does nothing for a collider that has neither.
void Physics2D::DestroyFixture(Collider2D* c) {
    if (c->fixture_ && c->fixtureBody_) c->fixtureBody_->DestroyFixture(c->fixture_);
    c->fixture_ = nullptr;
    c->fixtureBody_ = nullptr;
    if (c->ownStaticBody_) world_->DestroyBody(c->ownStaticBody_);
    c->ownStaticBody_ = nullptr;
}

// Brings a collider's Box2D fixture in line with its current shape, body and trigger flag. It
// reads c->world_, which must be up to date. An unchanged shape keeps its fixture, because a
// rebuilt one would lose its Box2D contacts and the solver's stored impulses.
void Physics2D::ReconcileFixture(Collider2D* c) {
    Rigidbody2D* rb = c->attachedRigidbody();
    bool want = !c->isTrigger && Participates(c);
    if (!want) {
        if (c->fixture_) DestroyFixture(c);
        return;
    }
    b2Body* body = rb ? rb->body() : nullptr;
    // The shape relative to the body it hangs on: the attached body, or a static body of its own.
    Transform* frame = rb ? rb->transform : c->transform;
    Vector2 framePos = frame->position();
    float frameAngle = frame->rotationZ();
    const auto& w = c->world_;
    // Into the frame's own coordinates: with the frame at (3, 0) turned 90 degrees, a centre at
    // (3, 2) gives rel (0, 2) and localCenter (2, 0).
    Vector2 rel = w.center - framePos;
    float r = -frameAngle * Mathf::Deg2Rad;
    Vector2 localCenter{std::cos(r) * rel.x - std::sin(r) * rel.y, std::sin(r) * rel.x + std::cos(r) * rel.y};
    // What the fixture was built from: its centre, its size, and its relative angle with the low
    // 20 bits of the body's address, which a float holds exactly. The -1 tells a circle of radius
    // 2, stored as (2, -1), from any box. All of it is relative to the frame, so moving the object
    // as a whole changes nothing here.
    Vector2 key[3] = {localCenter,
                      w.circle ? Vector2{w.radius, -1} : w.halfExtents,
                      {w.angle - frameAngle, float(reinterpret_cast<uintptr_t>(body) & 0xFFFFF)}};
    auto near = [](Vector2 a, Vector2 b) {
        return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
    };
    if (c->fixture_ && near(key[0], c->fixtureShapeKey_[0]) && near(key[1], c->fixtureShapeKey_[1]) &&
        near(key[2], c->fixtureShapeKey_[2])) {
        // The key does not notice a static collider being moved as a whole, so its body is carried
        // along here, and only on a real change, as SetTransform also updates Box2D's broadphase.
        if (c->ownStaticBody_) {
            b2Vec2 p = c->ownStaticBody_->GetPosition();
            if (std::fabs(p.x - framePos.x) > 1e-5f || std::fabs(p.y - framePos.y) > 1e-5f ||
                std::fabs(c->ownStaticBody_->GetAngle() - frameAngle * Mathf::Deg2Rad) > 1e-5f)
                c->ownStaticBody_->SetTransform(B2(framePos), frameAngle * Mathf::Deg2Rad);
        }
        return;
    }
    DestroyFixture(c);
    if (!body) {
        // Its user data stays null, which makes the loops over Rigidbody2D bodies skip it.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B2(framePos);
        def.angle = frameAngle * Mathf::Deg2Rad;
        c->ownStaticBody_ = world_->CreateBody(&def);
        body = c->ownStaticBody_;
    }
    b2FixtureDef fd;
    b2PolygonShape poly;
    b2CircleShape circle;
    if (w.circle) {
        circle.m_p = B2(localCenter);
        circle.m_radius = std::max(w.radius, 1e-3f);
        fd.shape = &circle;
    } else {
        poly.SetAsBox(std::max(w.halfExtents.x, 1e-3f), std::max(w.halfExtents.y, 1e-3f), B2(localCenter),
                      (w.angle - frameAngle) * Mathf::Deg2Rad);
        fd.shape = &poly;
    }
    fd.density = 0;  // a dynamic body keeps Box2D's default mass of 1
    fd.friction = 0.4f;
    // The way back from fixture to collider, used by ContactFilter and ForgetFixtures.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->fixture_ = body->CreateFixture(&fd);
    c->fixtureBody_ = body;
    for (int i = 0; i < 3; ++i) c->fixtureShapeKey_[i] = key[i];
}

void Physics2D::SyncBodiesBeforeStep() {
    // Colliders first (their world shapes feed the fixtures), then bodies teleported by code.
    for (Collider2D* c : colliders_) c->world_ = c->ComputeWorldShape();
    for (Collider2D* c : colliders_) ReconcileFixture(c);
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
        if (!rb || !rb->participates()) continue;
        // Every dynamic body weighs 1 whatever its shapes (fixtures carry no density), and contacts
        // don't spin it.
        if (b->GetType() == b2_dynamicBody && b->GetMass() != 1.f) {
            b2MassData md;
            md.mass = 1;
            md.center = {0, 0};
            md.I = 0;
            b->SetMassData(&md);
        }
        // A body with no fixture is disabled, so Box2D leaves it alone; that same state is how
        // IntegrateTriggerBodies picks out the bodies it has to move.
        bool solid = b->GetFixtureList() != nullptr;
        if (b->IsEnabled() != solid) b->SetEnabled(solid);
        Vector2 p = rb->transform->position();
        float a = rb->transform->rotationZ();
        // The synced values are the pose both sides last agreed on. A difference means code has
        // moved the transform since, and the body jumps there; otherwise Box2D's own pose stands.
        if (!(p == rb->syncedPosition_) || a != rb->syncedAngle_) {
            b->SetTransform(B2(p), a * Mathf::Deg2Rad);
            rb->syncedPosition_ = p;
            rb->syncedAngle_ = a;
        }
    }
}

void Physics2D::IntegrateTriggerBodies(float dt) {
    // Bodies without solid shapes never collide, so they are moved here rather than by Box2D (whose
    // per-island bookkeeping would cost more than the motion itself). Same integration as Box2D's.
    b2Vec2 g = world_->GetGravity();
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
        // Enabled bodies were already moved by world_->Step, and moving them here would count the
        // motion twice.
        if (!rb || !rb->participates() || b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        b2Vec2 v = b->GetLinearVelocity();
        if (b->GetType() == b2_dynamicBody) {
            // Force adds directly as acceleration because the mass is 1. Velocity changes before
            // position: from rest, with gravity -9.81, scale 1, no damping and dt 0.02, v becomes
            // -0.1962 and the body moves -0.003924.
            v += dt * (b->GetGravityScale() * g + b2Vec2(rb->pendingForce_.x, rb->pendingForce_.y));
            v *= 1.0f / (1.0f + dt * b->GetLinearDamping());
            b->SetLinearVelocity(v);
            // A force lasts one step; left in place it would be applied again in the next.
            rb->pendingForce_ = {};
        }
        float w = b->GetAngularVelocity();
        if (v.x != 0 || v.y != 0 || w != 0)
            b->SetTransform(b->GetPosition() + dt * v, b->GetAngle() + dt * w);
    }
}

void Physics2D::SyncBodiesAfterStep() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
        // Static bodies are placed by their transforms, never the other way round.
        if (!rb || !rb->participates() || rb->bodyType() == RigidbodyType2D::Static) continue;
        b2Vec2 p = b->GetPosition();
        Vector2 np{p.x, p.y};
        float na = b->GetAngle() * Mathf::Rad2Deg;
        // A body that did not move leaves its transform untouched.
        if (np == rb->syncedPosition_ && na == rb->syncedAngle_) continue;
        // Box2D knows no depth, so z is carried over from the transform.
        Vector3 old = rb->transform->position();
        rb->transform->SetPosition({np.x, np.y, old.z});
        if (na != rb->syncedAngle_) rb->transform->SetRotationZ(na);
        rb->syncedPosition_ = np;
        rb->syncedAngle_ = na;
    }
}

void Physics2D::FindPairs() {
    // Each collider's leaf follows its shape; the trees then name the boxes that meet on interacting
    // layers (at least one a trigger), and each candidate gets the rest of the contact rule, as CanTouch
    // has it, with what it needs read once per collider per step.
    newPairs_.clear();
    candidates_.clear();
    // World shapes are computed a second time in the step, since the bodies have moved their
    // transforms since SyncBodiesBeforeStep.
    for (Collider2D* c : colliders_) {
        c->world_ = c->ComputeWorldShape();
        c->stepLive_ = Participates(c);
        c->stepBody_ = c->stepLive_ ? c->attachedRigidbody() : nullptr;
        broadphase_.Place(c, AabbOf(c->world_));
    }
    broadphase_.PairCandidates(candidates_);
    for (const auto& [a, b] : candidates_) {
        if (!a->stepLive_ || !b->stepLive_) continue;
        if (!a->stepBody_ && !b->stepBody_) continue;
        if (a->stepBody_ && a->stepBody_ == b->stepBody_) continue;
        if (!Overlap(a->world_, b->world_)) continue;
        // The older collider is stored as `a`, so it hears of the contact first, whichever way
        // round the candidate came.
        bool aFirst = a->serial_ < b->serial_;
        newPairs_.push_back({KeyOf(a->serial_, b->serial_), aFirst ? a : b, aFirst ? b : a});
    }
    // Delivered in key order, whatever order the trees found them in.
    std::sort(newPairs_.begin(), newPairs_.end());
}

// Code may have moved, resized or turned objects since the last step; this brings the queried
// layers up to date before a query. Members are gathered into found_ first, so that placing a leaf
// does not disturb the walk. The callers then fill found_ with their own candidates, which is why
// it is left empty.
void Physics2D::RefreshLayers(uint32_t layerMask) {
    found_.clear();
    broadphase_.Members(layerMask, found_);
    for (Collider2D* c : found_) {
        c->world_ = c->ComputeWorldShape();
        broadphase_.Place(c, AabbOf(c->world_));
    }
    found_.clear();
}

// The order matters: transforms must reach the bodies before Box2D runs, and results must be back
// in the transforms before FindPairs looks for overlaps.
void Physics2D::Step(float dt) {
    if (shutdown_) return;
    SyncBodiesBeforeStep();
    // 8 velocity and 3 position iterations.
    world_->Step(dt, 8, 3);
    IntegrateTriggerBodies(dt);
    SyncBodiesAfterStep();
    FindPairs();
    // Merge the sorted old and new pair lists into enter / stay / exit events.
    size_t i = 0, j = 0;
    // Both lists are sorted by key, so one pass compares them: old keys {2, 5} and new keys {5, 9}
    // give exit for 2, stay for 5 and enter for 9. contacts_ changes on enter and exit only.
    while (i < pairs_.size() || j < newPairs_.size()) {
        if (j == newPairs_.size() || (i < pairs_.size() && pairs_[i].key < newPairs_[j].key)) {
            const Pair& p = pairs_[i];
            events_.push_back({p.a, p.b, Phase::Exit});
            --p.a->contacts_;
            --p.b->contacts_;
            ++i;
        } else if (i == pairs_.size() || newPairs_[j].key < pairs_[i].key) {
            const Pair& p = newPairs_[j];
            events_.push_back({p.a, p.b, Phase::Enter});
            ++p.a->contacts_;
            ++p.b->contacts_;
            ++j;
        } else {
            events_.push_back({newPairs_[j].a, newPairs_[j].b, Phase::Stay});
            ++i;
            ++j;
        }
    }
    // Done before any handler runs, because a handler that disables a collider makes
    // RemoveCollider edit pairs_, which must already be this step's list. The old list's storage
    // serves the next step.
    pairs_.swap(newPairs_);
    Dispatch();
}

void Physics2D::Dispatch() {
    dispatching_ = true;
    // Index loop: a handler that disables a collider appends its exits, delivered in this same pass.
    for (size_t k = 0; k < events_.size(); ++k) {
        // Copied out, since a handler may append to events_ and move its storage.
        Collider2D* a = events_[k].a;
        Collider2D* b = events_[k].b;
        Phase ph = events_[k].phase;
        if (ph != Phase::Exit) {
            // A collider switched off earlier in this pass no longer touches anything.
            if (a->listIndex_ < 0 || b->listIndex_ < 0) continue;
        }
        Deliver(a, b, ph);
        // The first handler may have switched off either side. The second then misses this event,
        // but both still get the exit that RemoveCollider appended.
        if (ph != Phase::Exit && (a->listIndex_ < 0 || b->listIndex_ < 0)) continue;
        Deliver(b, a, ph);
    }
    events_.clear();
    dispatching_ = false;
}

void Physics2D::Deliver(Collider2D* self, Collider2D* other, Phase phase) {
    // The collider's own object, then the object of its body when that is an ancestor.
    GameObject* targets[2] = {self->gameObject, nullptr};
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject != self->gameObject)
        targets[1] = rb->gameObject;
    uint8_t hook = phase == Phase::Enter  ? Component::kTriggerEnter
                   : phase == Phase::Stay ? Component::kTriggerStay
                                          : Component::kTriggerExit;
    for (GameObject* g : targets) {
        // Objects with no handler for this phase are passed over without a walk through their
        // components.
        if (!g || !(g->componentHooks() & hook)) continue;
        Object::RunningAs running(g);
        auto& comps = g->components();
        // By index with the size read each time, because a handler may add components to the
        // object it runs on.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!(c->hooks_ & hook) || !c->isActiveAndEnabled()) continue;
            switch (phase) {
                case Phase::Enter:
                    c->OnTriggerEnter2D(other);
                    break;
                case Phase::Stay:
                    c->OnTriggerStay2D(other);
                    break;
                case Phase::Exit:
                    c->OnTriggerExit2D(other);
                    break;
            }
        }
    }
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // Kept between calls, so repeated raycasts reuse its storage.
    static thread_local std::vector<RaycastHit2D> hits;
    RaycastAll(origin, direction, distance, layerMask, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                          std::vector<RaycastHit2D>& out) {
    out.clear();
    Vector2 dir = direction.normalized();
    // A zero direction or a distance that is not positive hits nothing.
    if (dir.sqrMagnitude() == 0 || distance <= 0) return 0;
    RefreshLayers(uint32_t(layerMask));
    b2RayCastInput input;
    input.p1 = B2(origin);
    // The segment spans the whole distance, so a fraction turns straight into a length: fraction
    // 0.25 of distance 10 is a hit at 2.5.
    input.p2 = B2(origin + dir * distance);
    input.maxFraction = 1;
    b2Transform id;
    id.SetIdentity();
    broadphase_.RayCast(uint32_t(layerMask), input, found_);
    for (Collider2D* c : found_) {
        if (!Participates(c)) continue;
        ShapeHolder sh(c->world_);
        b2RayCastOutput o;
        // Box2D reports no hit for a ray starting inside a shape, so that case is tested first and
        // becomes a hit at the origin with distance 0 and no normal.
        if (sh.shape->TestPoint(id, input.p1)) {
            out.push_back({c, origin, {0, 0}, 0, 0});
        } else if (sh.shape->RayCast(&o, input, id, 0)) {
            Vector2 p = origin + dir * (o.fraction * distance);
            out.push_back({c, p, {o.normal.x, o.normal.y}, o.fraction * distance, o.fraction});
        }
    }
    found_.clear();
    // Nearest first, equal distances in collider order (as a scan of every collider would give them). An
    // insertion sort: no temporary buffer, so a beam casting every frame allocates nothing; a ray meets
    // few colliders.
    auto before = [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction < b.fraction ||
               (a.fraction == b.fraction && a.collider->listIndex_ < b.collider->listIndex_);
    };
    // Everything before i is in order already; farther hits shift up one place until this one
    // fits.
    for (size_t i = 1; i < out.size(); ++i) {
        RaycastHit2D hit = out[i];
        size_t j = i;
        for (; j > 0 && before(hit, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = hit;
    }
    return int(out.size());
}

int Physics2D::OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    RefreshLayers(uint32_t(layerMask));
    b2AABB box;
    // A box without size: the broadphase returns colliders whose boxes may hold the point, and the
    // exact test below rejects those whose shape does not, such as at the corners around a circle.
    box.lowerBound = box.upperBound = B2(point);
    broadphase_.Query(uint32_t(layerMask), box, found_);
    for (Collider2D* c : found_)
        if (Participates(c) && c->OverlapPoint(point)) out.push_back(c);
    found_.clear();
    // In collider order, as a scan of every collider would give them.
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->listIndex_ < b->listIndex_; });
    return int(out.size());
}
