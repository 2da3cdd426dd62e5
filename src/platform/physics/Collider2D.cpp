/*
 * Turns a collider's local shape and its object's transform into a world shape, which bounds() and
 * OverlapPoint() then measure. Enabling registers the collider with the scene's physics, and
 * disabling or destroying withdraws it. The body lookup is cached until the scene's body epoch
 * changes.
 */
#include "platform/physics/Collider2D.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

Rigidbody2D* Collider2D::attachedRigidbody() const {
    uint64_t epoch = gameObject->scene()->physics().bodyEpoch();
    if (cachedBodyEpoch_ != epoch) {
        cachedBody_ = nullptr;
        // Starts at the collider's own object, so a body there wins over an ancestor's; a disabled
        // one is passed over. Finding none is cached too.
        for (const Transform* t = transform; t; t = t->parent()) {
            if (auto* rb = t->gameObject->GetComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) {
                cachedBody_ = rb;
                break;
            }
        }
        cachedBodyEpoch_ = epoch;
    }
    return cachedBody_;
}

Collider2D::WorldShape Collider2D::ComputeWorldShape() const {
    WorldShape s;
    Transform::Affine m = transform->localToWorld();
    s.center = m.Apply(offset);
    Vector3 ls = transform->lossyScale();
    float sx = std::fabs(ls.x), sy = std::fabs(ls.y);
    s.circle = isCircle();
    if (s.circle) {
        // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
        s.radius = localRadius() * std::max(sx, sy);
    } else {
        Vector2 h = localHalfExtents();
        s.halfExtents = {h.x * sx, h.y * sy};
        s.angle = transform->rotationZ();
    }
    return s;
}

Bounds2D Collider2D::bounds() const {
    WorldShape s = ComputeWorldShape();
    if (s.circle) return {s.center - Vector2{s.radius, s.radius}, s.center + Vector2{s.radius, s.radius}};
    float r = s.angle * Mathf::Deg2Rad;
    float cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    // Half size of the upright box around the turned one: (2, 1) at 90 degrees gives (1, 2).
    Vector2 e{cs * s.halfExtents.x + sn * s.halfExtents.y, sn * s.halfExtents.x + cs * s.halfExtents.y};
    return {s.center - e, s.center + e};
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    WorldShape s = ComputeWorldShape();
    Vector2 d = p - s.center;
    if (s.circle) return d.sqrMagnitude() <= s.radius * s.radius;
    // Turning the point back by the box's angle allows a plain comparison, edges included.
    float r = -s.angle * Mathf::Deg2Rad;
    Vector2 l{std::cos(r) * d.x - std::sin(r) * d.y, std::sin(r) * d.x + std::cos(r) * d.y};
    return std::fabs(l.x) <= s.halfExtents.x && std::fabs(l.y) <= s.halfExtents.y;
}

void Collider2D::OnEnable() {
    gameObject->scene()->physics().AddCollider(this);
}

void Collider2D::OnDisable() {
    gameObject->scene()->physics().RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    gameObject->scene()->physics().RemoveCollider(this);
}
