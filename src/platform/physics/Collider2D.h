#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;
class b2Fixture;
class Rigidbody2D;
class Physics2D;

// World bounds of a collider.
struct Bounds2D {
    Vector2 min, max;
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
};

// Base of the 2D colliders. Fields may be changed at any time; the physics step picks changes up.
// A trigger reports contacts without colliding; a solid one collides with dynamic bodies.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset;

    // The Rigidbody2D on this object or the nearest ancestor, or nullptr.
    Rigidbody2D* attachedRigidbody() const;
    Bounds2D bounds() const;
    // Whether the world point lies inside the shape.
    bool OverlapPoint(Vector2 p) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side: the shape in world space, recomputed each step.
    struct WorldShape {
        bool circle = false;
        Vector2 center;
        Vector2 halfExtents;  // box
        float angle = 0;      // box, degrees
        float radius = 0;     // circle
    };
    WorldShape ComputeWorldShape() const;

protected:
    virtual bool isCircle() const = 0;
    virtual Vector2 localHalfExtents() const = 0;
    virtual float localRadius() const = 0;

private:
    friend class Physics2D;
    friend class TriggerBroadphase;
    int listIndex_ = -1;
    uint32_t serial_ = 0;
    int contacts_ = 0;  // trigger contacts it is part of (entries of Physics2D::pairs_)
    WorldShape world_;
    // Its leaf in the broadphase (-1: none): the tree (layer * 2 + trigger), the leaf, its place among
    // the tree's members, and the tight box it was last placed with.
    int proxyTree_ = -1;
    int proxy_ = -1;
    int memberIndex_ = -1;
    Vector2 boxMin_, boxMax_;
    // What the contact rule needs, read once per step: whether it takes part, and its body.
    bool stepLive_ = false;
    Rigidbody2D* stepBody_ = nullptr;
    // Box2D side of a solid collider.
    b2Fixture* fixture_ = nullptr;
    b2Body* fixtureBody_ = nullptr;
    b2Body* ownStaticBody_ = nullptr;
    Vector2 fixtureShapeKey_[3];
    mutable Rigidbody2D* cachedBody_ = nullptr;
    mutable uint64_t cachedBodyEpoch_ = ~0ull;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    bool isCircle() const override { return false; }
    Vector2 localHalfExtents() const override { return size * 0.5f; }
    float localRadius() const override { return 0; }
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool isCircle() const override { return true; }
    Vector2 localHalfExtents() const override { return {radius, radius}; }
    float localRadius() const override { return radius; }
};
