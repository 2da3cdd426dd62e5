/*
 * Moves a body through its velocity, not its position. translated and velocityAdded carry one
 * step's result into the next, so ResetSmooth clears both together.
 */
#include "toolkit/VelocitySmooth.h"

#include "platform/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// Steps per second the per-step share is spread over (the physics rate).
constexpr float kStepsPerSecond = 50.f;
}  // namespace

VelocitySmooth* VelocitySmooth::SetAttributes(Rigidbody2D* body, Vector3 translation) {
    rigidbody = body;
    destinationTranslate = translation;
    ResetSmooth();
    DefaultAttributes();
    return this;
}

void VelocitySmooth::ResetSmooth() {
    translated = {};
    velocityAdded = {};
}

void VelocitySmooth::FinishSmooth() {
    if (Rigidbody2D* body = rigidbody.get()) body->SetDrag(drag);
    dragTaken_ = false;
}

void VelocitySmooth::ReleaseTarget() {
    if (!dragTaken_) return;
    dragTaken_ = false;
    Rigidbody2D* body = rigidbody.get();
    if (body && !body->gameObject->isDestroying()) body->SetDrag(drag);
}

void VelocitySmooth::DOExecute(float l) {
    Rigidbody2D* body = rigidbody.get();
    if (!body) return;
    // Saving only a non-zero drag keeps the saved value: later steps see the 0 set here and do not
    // store it.
    if (body->drag() != 0) {
        drag = body->drag();
        dragTaken_ = true;
        body->SetDrag(0);
    }
    Vector3 v{Lerp(0, destinationTranslate.x, l), Lerp(0, destinationTranslate.y, l), 0};
    // With a distance of 10, a step from l = 0.2 to 0.3 covers 1 unit, which needs a velocity of
    // 50.
    Vector2 add = Vector2(v - translated) * kStepsPerSecond;
    body->SetVelocity(body->velocity() - velocityAdded + add);
    translated = v;
    velocityAdded = add;
}
