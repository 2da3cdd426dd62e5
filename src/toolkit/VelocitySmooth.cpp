/*
 * Turns a countdown's progress into velocity on a 2D body: SetAttributes clears the running
 * totals, DOExecute works from them step by step, and FinishSmooth or ReleaseTarget gives the drag
 * back.
 */
#include "toolkit/VelocitySmooth.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"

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
    // Tested on each step, so a drag that other code sets mid-run is zeroed too and becomes the
    // one given back.
    if (body->drag() != 0) {
        drag = body->drag();
        dragTaken_ = true;
        body->SetDrag(0);
    }
    Vector3 v{Lerp(0, destinationTranslate.x, l), Lerp(0, destinationTranslate.y, l), 0};
    // This step's share of the way, as a velocity over the physics step.
    Vector2 add = Vector2(v - translated) * (1.f / Time::fixedDeltaTime());
    // Going from 1 to 2 units in a 0.02 s step makes a share of 50 units per second; without
    // taking off the last share, the shares would pile up.
    body->SetVelocity(body->velocity() - velocityAdded + add);
    translated = v;
    velocityAdded = add;
}
