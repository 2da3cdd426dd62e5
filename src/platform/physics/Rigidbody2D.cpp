/*
 * Keeps a Box2D body in step with the component's settings. Each setter stores its value where
 * needed and forwards it to the body if one exists, so values set earlier take effect when
 * EnsureBody creates it. The body lives from that first creation until OnDestroy; disabling only
 * switches it off. Angles are degrees on this side and radians in Box2D, and changes that affect
 * participation are announced through BodiesChanged.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

void Rigidbody2D::EnsureBody() {
    if (body_) return;
    Physics2D& ph = gameObject->scene()->physics();
    b2BodyDef def;
    def.type = ToB2(type_);
    Vector3 p = transform->position();
    def.position = {p.x, p.y};
    def.angle = transform->rotationZ() * Mathf::Deg2Rad;
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = drag_;
    def.gravityScale = gravityScale_;
    // Bodies carrying triggers are moved by code; a sleeping body would miss new contacts.
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = ph.world()->CreateBody(&def);
    syncedPosition_ = {p.x, p.y};
    syncedAngle_ = transform->rotationZ();
}

// A newly created body has no fixture, so it is switched off here until this runs again after one
// is attached.
void Rigidbody2D::ApplyEnabled() {
    // Box2D only simulates bodies with solid shapes; the physics step moves trigger-only bodies itself.
    if (body_) body_->SetEnabled(simulated_ && isActiveAndEnabled() && body_->GetFixtureList() != nullptr);
}

void Rigidbody2D::OnEnable() {
    EnsureBody();
    // Take up the pose the object has now (a pooled object is placed before it is activated).
    Vector3 p = transform->position();
    body_->SetTransform({p.x, p.y}, transform->rotationZ() * Mathf::Deg2Rad);
    // Recording the pose just written keeps it from looking like a later move made from code.
    syncedPosition_ = {p.x, p.y};
    syncedAngle_ = transform->rotationZ();
    ApplyEnabled();
    gameObject->scene()->physics().BodiesChanged();
}

void Rigidbody2D::OnDisable() {
    // The body is kept, so the next OnEnable reuses it.
    ApplyEnabled();
    gameObject->scene()->physics().BodiesChanged();
}

void Rigidbody2D::OnDestroy() {
    if (body_) {
        // Fixtures of colliders hanging on this body go with it; the colliders forget them.
        gameObject->scene()->physics().ForgetFixtures(body_);
        // Destroying the body frees its fixtures, so the colliders must have dropped their
        // pointers first.
        gameObject->scene()->physics().world()->DestroyBody(body_);
        body_ = nullptr;
    }
    gameObject->scene()->physics().BodiesChanged();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (body_) {
        body_->SetType(ToB2(type));
        body_->SetAwake(true);
    }
}

// Once a body exists it holds the true value; velocity_ is only the last one set.
Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float dps) {
    angularVelocity_ = dps;
    if (body_) body_->SetAngularVelocity(dps * Mathf::Deg2Rad);
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative damping would speed the body up, so -2 is stored as 0.
    drag_ = drag < 0 ? 0 : drag;
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    ApplyEnabled();
    // Before the component has an object only the flag changes; OnEnable applies it later.
    if (gameObject) gameObject->scene()->physics().BodiesChanged();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // Takes effect at once, even on a disabled body: velocity (1, 0) plus impulse (3, 0) at
        // mass 1 gives (4, 0).
        SetVelocity(velocity() + force * (1.f / mass()));
    } else if (body_->IsEnabled()) {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    } else {
        // Box2D does not integrate a disabled body, so the force is summed here for the physics
        // step.
        pendingForce_ += force;
    }
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return Vector2(transform->position());
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}
