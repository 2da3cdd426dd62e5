#pragma once

#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/Smooth.h"

class Rigidbody2D;

// Moves a 2D body by a total displacement over its countdown by adjusting the body's velocity each
// physics step, so collisions and other forces still act. Each step takes back the previous step's share
// of velocity and puts in this step's, leaving the body's own velocity underneath. The body's drag is
// set to 0 while the smooth runs and given back when it finishes, is completed early or is removed.
class VelocitySmooth : public Smooth {
public:
    Ref<Rigidbody2D> rigidbody;
    Vector3 destinationTranslate;
    Vector3 translated;
    float drag = 0;
    Vector2 velocityAdded;

    VelocitySmooth* SetAttributes(Rigidbody2D* body, Vector3 translation);
    void ResetSmooth() override;
    void FinishSmooth() override;
    void DOExecute(float l) override;
    void ReleaseTarget() override;

private:
    bool dragTaken_ = false;
};
