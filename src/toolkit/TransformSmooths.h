#pragma once

#include "platform/Math.h"
#include "toolkit/Smooth.h"
#include "toolkit/TransformRef.h"

// Smooths that move, turn or scale a transform. Positions they write are world positions in the z = 0
// plane; the translate kinds move along the object's own axes by their share of the distance only, so
// other motion of the object adds up with theirs.

// From a fixed start to a fixed destination.
class MoveSmooth : public Smooth {
public:
    TransformRef objectTransform;
    Vector3 startPosition;
    Vector3 destinationPosition;

    MoveSmooth* SetAttributes(Transform* t, Vector3 start, Vector3 destination);
    // Re-aims a kept countdown: new ends, easing untouched.
    MoveSmooth* ReSetAttributes(Vector3 start, Vector3 destination);
    void DOExecute(float l) override;
};

// From where the object was toward a live destination transform (its last place once it is gone).
class TransformSmooth : public Smooth {
public:
    TransformRef objectTransform;
    Vector3 startPosition;
    TransformRef destination;

    TransformSmooth* SetAttributes(Transform* t, Transform* destinationTransform);
    void DOExecute(float l) override;

private:
    Vector3 lastDestination_;
};

// Between two live transforms (each at its last place once it is gone).
class TransformSmooth2 : public Smooth {
public:
    TransformRef objectTransform;
    TransformRef startTransform;
    TransformRef destination;

    TransformSmooth2* SetAttributes(Transform* t, Transform* start, Transform* destinationTransform);
    void DOExecute(float l) override;

private:
    Vector3 lastStart_, lastDestination_;
};

// Glides from the object's offset to a moving target toward a fixed offset from it.
class MoveAroundTransformSmooth : public Smooth {
public:
    Vector3 startPosition;  // offset from the target
    Vector3 destination;    // offset from the target
    TransformRef targetTransform;
    TransformRef objectTransform;

    MoveAroundTransformSmooth* SetAttributes(Transform* t, Transform* target, Vector3 destinationOffset);
    void DOExecute(float l) override;

private:
    Vector3 lastTarget_;
};

class TranslateXSmooth : public Smooth {
public:
    TransformRef objectTransform;
    float xTranslate = 0;
    float translated = 0;

    TranslateXSmooth* SetAttributes(Transform* t, float distance);
    void ResetSmooth() override { translated = 0; }
    void FinishSmooth() override { translated = 0; }
    void DOExecute(float l) override;
};

class TranslateYSmooth : public Smooth {
public:
    TransformRef objectTransform;
    float yTranslate = 0;
    float translated = 0;

    TranslateYSmooth* SetAttributes(Transform* t, float distance);
    void ResetSmooth() override { translated = 0; }
    void FinishSmooth() override { translated = 0; }
    void DOExecute(float l) override;
};

class TranslateSmooth : public Smooth {
public:
    TransformRef objectTransform;
    Vector3 destinationTranslate;
    Vector3 translated;

    TranslateSmooth* SetAttributes(Transform* t, Vector3 translation);
    void ResetSmooth() override { translated = {}; }
    void FinishSmooth() override { translated = {}; }
    void DOExecute(float l) override;
};

// Sets the world rotation about z, degrees.
class RotateSmooth : public Smooth {
public:
    TransformRef objectTransform;
    float startAngle = 0;
    float destinationAngle = 0;

    RotateSmooth* SetAttributes(Transform* t, float start, float destinationAngle);
    void DOExecute(float l) override;
};

// Local scale, per axis.
class ScaleSmooth : public Smooth {
public:
    TransformRef objectTransform;
    Vector3 startScale;
    Vector3 destinationScale;

    ScaleSmooth* SetAttributes(Transform* t, Vector3 start, Vector3 destination);
    void DOExecute(float l) override;
};
