/*
 * Moves, turns and scales transforms from an eased value. SetAttributes records the ends and
 * restores the default easing; DOExecute then looks the object up on each call and returns quietly
 * if it is gone. The move kinds write an absolute position, so the last one to run in a frame
 * wins. The translate kinds instead remember how much they have already applied and add only the
 * difference, which makes their state depend on ResetSmooth being called before a new run.
 */
#include "toolkit/TransformSmooths.h"

#include "platform/Transform.h"
#include "toolkit/Helpers.h"

namespace {
// The z of both ends is dropped, so whatever depth the object had is replaced by 0.
Vector3 LerpXY(Vector3 a, Vector3 b, float l) {
    return {Mathf::Lerp(a.x, b.x, l), Mathf::Lerp(a.y, b.y, l), 0};
}
}  // namespace

MoveSmooth* MoveSmooth::SetAttributes(Transform* t, Vector3 start, Vector3 destination) {
    objectTransform = t;
    startPosition = start;
    destinationPosition = destination;
    DefaultAttributes();
    return this;
}

MoveSmooth* MoveSmooth::ReSetAttributes(Vector3 start, Vector3 destination) {
    startPosition = start;
    destinationPosition = destination;
    return this;
}

void MoveSmooth::DOExecute(float l) {
    if (Transform* t = objectTransform.get()) t->SetPosition(LerpXY(startPosition, destinationPosition, l));
}

TransformSmooth* TransformSmooth::SetAttributes(Transform* t, Transform* destinationTransform) {
    objectTransform = t;
    destination = destinationTransform;
    startPosition = t ? t->position() : Vector3{};
    // With no destination the object's own start stands in, so the smooth holds it in place
    // instead of pulling it to the origin.
    lastDestination_ = destinationTransform ? destinationTransform->position() : startPosition;
    DefaultAttributes();
    return this;
}

void TransformSmooth::DOExecute(float l) {
    Transform* t = objectTransform.get();
    if (!t) return;
    // Refreshed while the destination lives, so that the position left here is the one to finish
    // on after it is destroyed.
    if (Transform* d = destination.get()) lastDestination_ = d->position();
    t->SetPosition(LerpXY(startPosition, lastDestination_, l));
}

TransformSmooth2* TransformSmooth2::SetAttributes(Transform* t, Transform* start,
                                                  Transform* destinationTransform) {
    objectTransform = t;
    startTransform = start;
    destination = destinationTransform;
    // Stands in for either missing end, so a null start or destination means the object's place at
    // this moment.
    Vector3 here = t ? t->position() : Vector3{};
    lastStart_ = start ? start->position() : here;
    lastDestination_ = destinationTransform ? destinationTransform->position() : here;
    DefaultAttributes();
    return this;
}

void TransformSmooth2::DOExecute(float l) {
    Transform* t = objectTransform.get();
    if (!t) return;
    if (Transform* s = startTransform.get()) lastStart_ = s->position();
    if (Transform* d = destination.get()) lastDestination_ = d->position();
    t->SetPosition(LerpXY(lastStart_, lastDestination_, l));
}

MoveAroundTransformSmooth* MoveAroundTransformSmooth::SetAttributes(Transform* t, Transform* target,
                                                                    Vector3 destinationOffset) {
    objectTransform = t;
    targetTransform = target;
    destination = destinationOffset;
    lastTarget_ = target ? target->position() : Vector3{};
    // Needs `lastTarget_` from the line above. An object at (5, 2) with its target at (3, 2)
    // starts from offset (2, 0).
    startPosition = (t ? t->position() : Vector3{}) - lastTarget_;
    ResetSmooth();
    DefaultAttributes();
    return this;
}

void MoveAroundTransformSmooth::DOExecute(float l) {
    Transform* t = objectTransform.get();
    if (!t) return;
    if (Transform* target = targetTransform.get()) lastTarget_ = target->position();
    // Only the offset is interpolated; the target's movement is added in full afterwards, so at
    // `l` = 1 the object sits exactly at `destination` from the target, however far that has
    // travelled.
    Vector3 offset = LerpXY(startPosition, destination, l);
    t->SetPosition({lastTarget_.x + offset.x, lastTarget_.y + offset.y, 0});
}

TranslateXSmooth* TranslateXSmooth::SetAttributes(Transform* t, float distance) {
    objectTransform = t;
    xTranslate = distance;
    // Forgets the share applied by an earlier run; otherwise the first step would move the object
    // back by that amount.
    ResetSmooth();
    DefaultAttributes();
    return this;
}

void TranslateXSmooth::DOExecute(float l) {
    Transform* t = objectTransform.get();
    if (!t) return;
    float v = Lerp(0, xTranslate, l);
    // Moves by the change since the last call. With a distance of 10, `l` = 0.2 moves 2, and `l` =
    // 0.5 then moves 3 more. A falling `l` gives a negative step and moves back.
    t->Translate({v - translated, 0, 0});
    // Must follow the Translate, which needs the old value.
    translated = v;
}

TranslateYSmooth* TranslateYSmooth::SetAttributes(Transform* t, float distance) {
    objectTransform = t;
    yTranslate = distance;
    ResetSmooth();
    DefaultAttributes();
    return this;
}

void TranslateYSmooth::DOExecute(float l) {
    Transform* t = objectTransform.get();
    if (!t) return;
    float v = Lerp(0, yTranslate, l);
    t->Translate({0, v - translated, 0});
    translated = v;
}

TranslateSmooth* TranslateSmooth::SetAttributes(Transform* t, Vector3 translation) {
    objectTransform = t;
    destinationTranslate = translation;
    ResetSmooth();
    DefaultAttributes();
    return this;
}

void TranslateSmooth::DOExecute(float l) {
    Transform* t = objectTransform.get();
    if (!t) return;
    Vector3 v{Lerp(0, destinationTranslate.x, l), Lerp(0, destinationTranslate.y, l), 0};
    // The same difference scheme as the single-axis kinds, on x and y together; a z in
    // `destinationTranslate` is ignored.
    t->Translate(v - translated);
    translated = v;
}

RotateSmooth* RotateSmooth::SetAttributes(Transform* t, float start, float destination) {
    objectTransform = t;
    startAngle = start;
    destinationAngle = destination;
    DefaultAttributes();
    return this;
}

void RotateSmooth::DOExecute(float l) {
    // Angles are interpolated as plain numbers, not by the shortest way round: 350 to 10 turns
    // back through 180. Pass 350 to 370 to cross zero.
    if (Transform* t = objectTransform.get())
        Helpers::CalculateQuaternionRotation(Lerp(startAngle, destinationAngle, l)).ApplyTo(*t);
}

ScaleSmooth* ScaleSmooth::SetAttributes(Transform* t, Vector3 start, Vector3 destination) {
    objectTransform = t;
    startScale = start;
    destinationScale = destination;
    DefaultAttributes();
    return this;
}

void ScaleSmooth::DOExecute(float l) {
    // Unlike the positions above, z is interpolated too, so both ends need a sensible z scale.
    if (Transform* t = objectTransform.get())
        t->localScale = {Lerp(startScale.x, destinationScale.x, l), Lerp(startScale.y, destinationScale.y, l),
                         Lerp(startScale.z, destinationScale.z, l)};
}
