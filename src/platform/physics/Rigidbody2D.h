#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;
class Physics2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// A 2D rigid body on Box2D. Its object's transform is moved by the simulation after each step; moving
// the transform from code teleports the body. Mass is 1 and contacts do not spin it.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // Linear drag (Box2D linear damping).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // A body that is not simulated takes no part in physics: no movement, no contacts, no ray hits.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    float mass() const { return 1.f; }
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    Vector2 position() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side.
    b2Body* body() const { return body_; }
    bool participates() const { return body_ && simulated_ && isActiveAndEnabled(); }

private:
    friend class Physics2D;
    void EnsureBody();
    void ApplyEnabled();

    b2Body* body_ = nullptr;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    Vector2 pendingForce_;  // forces on a body the physics step moves itself
    float angularVelocity_ = 0;
    float drag_ = 0;
    float gravityScale_ = 1;
    bool simulated_ = true;
    // The pose last written to or read from the body, to notice moves made from code.
    Vector2 syncedPosition_;
    float syncedAngle_ = 0;
};
