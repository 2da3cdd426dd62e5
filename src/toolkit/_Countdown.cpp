/*
 * Builds and attaches the countdowns for transforms, bodies and value callbacks. Movement and
 * value operations share one path: find the host object, open a RunningAs scope on it, fill a
 * smooth with its start and end, and move that smooth into WithSmooth together with the duration.
 * Shorter overloads work out the missing start or distance and call the fuller ones. Operations
 * that take a component also make it the countdown's owner, while flashes hand over a builder that
 * makes the smooth for a phase from two list elements.
 */
#include "toolkit/_Countdown.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "toolkit/CountdownFactory.h"
#include "toolkit/TransformSmooths.h"
#include "toolkit/VelocitySmooth.h"

using namespace CountdownFactory;

namespace {
// A null target gives a null host instead of a crash, so the operations can pass the missing host
// on and leave its handling to Attach, WithSmooth and Flash.
GameObject* HostOf(Transform* t) {
    return t ? t->gameObject : nullptr;
}
GameObject* HostOf(Component* c) {
    return c ? c->gameObject : nullptr;
}

// Shared body of the three integer operations, which differ only in the rounding function and in
// op, the name of the operation that was called.
Countdown* IntCountdown(Component* component, IntSmooth::VoidInt callback, float start, float destination,
                        float t, IntSmooth::VoidRound round, const char* op) {
    // Opened before the smooth is made and held until the return, so the scope covers both the
    // filling of the smooth and its attaching.
    Object::RunningAs running(HostOf(component));
    auto s = std::make_unique<IntSmooth>();
    s->SetAttributes(std::move(callback), start, destination, round);
    Countdown* c = WithSmooth<Countdown>(HostOf(component), std::move(s), t, false, op);
    if (c) c->SetOwner(component);
    return c;
}
}  // namespace

// ---- Plain timers ----

Countdown* _Countdown::_Function(Component* component, _F::Void callback, float initialCountdown) {
    Countdown* c = Attach<Countdown>(HostOf(component), "_Function");
    if (!c) return nullptr;
    c->SetCountdownAttributes(initialCountdown)->SetCompleteFunction(std::move(callback));
    c->SetOwner(component);
    return c;
}

// Unlike the component overload this one sets no owner, so the callback itself must cope with
// anything it captured being gone by then.
Countdown* _Countdown::_Function(GameObject* sceneObject, _F::Void callback, float initialCountdown) {
    Countdown* c = Attach<Countdown>(sceneObject, "_Function");
    if (!c) return nullptr;
    c->SetCountdownAttributes(initialCountdown)->SetCompleteFunction(std::move(callback));
    return c;
}

// ---- Handling ----

void _Countdown::_Destroy(const Ref<Countdown>& countdown) {
    if (Countdown* c = countdown.get()) c->Remove();
}

void _Countdown::_Complete(const Ref<Countdown>& countdown) {
    Countdown* c = countdown.get();
    // A removed countdown can still be reached until the end of the frame; the test keeps it from
    // completing after all.
    if (c && !c->isRemoved()) c->Complete();
}

void _Countdown::KillAllOn(GameObject* host) {
    if (!host) return;
    for (Countdown* c : host->GetComponents<Countdown>()) _Destroy(c);
}

::FlashCountdown* _Countdown::FlashCountdown(Countdown* countdown) {
    if (!countdown) return nullptr;
    // The leading :: is needed because this function's own name hides the class of the same name
    // here.
    auto* f = dynamic_cast<::FlashCountdown*>(countdown);
    if (!f) Log::Line(_F::GoInfo(countdown, "FlashCountdown: not a flash countdown"));
    return f;
}

::MoveSmooth* _Countdown::MoveSmooth(Countdown* countdown) {
    // A countdown without a smooth gives null silently; only a smooth of another kind is logged.
    if (!countdown || !countdown->smooth) return nullptr;
    auto* m = dynamic_cast<::MoveSmooth*>(countdown->smooth.get());
    if (!m) Log::Line(_F::GoInfo(countdown, "MoveSmooth: not a move countdown"));
    return m;
}

// ---- Transforms ----

Countdown* _Countdown::_Move(Transform* transform, Vector3 destination, float t) {
    // The start is the position at the time of this call. The zero vector only stands in when
    // there is no transform to read.
    return _Move(transform, transform ? transform->position() : Vector3{}, destination, t);
}

Countdown* _Countdown::_Move(Transform* transform, Vector3 start, Vector3 destination, float t) {
    Object::RunningAs running(HostOf(transform));
    // The true passed to WithSmooth below goes with the movement kinds, which tick in the physics
    // step; the value kinds pass false.
    auto s = std::make_unique<::MoveSmooth>();
    s->SetAttributes(transform, start, destination);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "_Move");
}

// The countdown sits on the object being moved, not on the target's, so _KillAll on the target
// does not remove it.
Countdown* _Countdown::_MoveAroundTransform(Transform* transform, Transform* targetTransform,
                                            Vector3 destinationInTargetTransform, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<MoveAroundTransformSmooth>();
    s->SetAttributes(transform, targetTransform, destinationInTargetTransform);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "_MoveAroundTransform");
}

Countdown* _Countdown::_Transform(Transform* transform, Transform* destination, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TransformSmooth>();
    s->SetAttributes(transform, destination);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "_Transform");
}

// Here the start comes from a transform of its own; the host is still the object of the first
// argument.
Countdown* _Countdown::_Transform(Transform* transform, Transform* startTransform, Transform* destination,
                                  float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TransformSmooth2>();
    s->SetAttributes(transform, startTransform, destination);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "_Transform");
}

TranslateXCountdown* _Countdown::_TranslateX(Transform* transform, float start, float translateDestination,
                                             float t) {
    // Only the difference is handed on: start 2 and destination 5 give a distance of 3, wherever
    // the object is at that moment.
    return _TranslateX(transform, translateDestination - start, t);
}

TranslateXCountdown* _Countdown::_TranslateX(Transform* transform, float translateDistance, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TranslateXSmooth>();
    s->SetAttributes(transform, translateDistance);
    return WithSmooth<TranslateXCountdown>(HostOf(transform), std::move(s), t, true, "_TranslateX");
}

TranslateYCountdown* _Countdown::_TranslateY(Transform* transform, float start, float translateDestination,
                                             float t) {
    // As with x, the start serves only to work out the distance and does not place the object.
    return _TranslateY(transform, translateDestination - start, t);
}

TranslateYCountdown* _Countdown::_TranslateY(Transform* transform, float translateDistance, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TranslateYSmooth>();
    s->SetAttributes(transform, translateDistance);
    return WithSmooth<TranslateYCountdown>(HostOf(transform), std::move(s), t, true, "_TranslateY");
}

TranslateCountdown* _Countdown::_Translate(Transform* transform, Vector3 start, Vector3 translateDestination,
                                           float t) {
    return _Translate(transform, translateDestination - start, t);
}

// Here translateDestination is the distance itself, while in the overload with a start it is the
// end point.
TranslateCountdown* _Countdown::_Translate(Transform* transform, Vector3 translateDestination, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TranslateSmooth>();
    s->SetAttributes(transform, translateDestination);
    return WithSmooth<TranslateCountdown>(HostOf(transform), std::move(s), t, true, "_Translate");
}

Countdown* _Countdown::_Scale(Transform* transform, Vector3 destinationScale, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<ScaleSmooth>();
    // Scaling starts from the local scale at the time of the call; the ones only fill in for a
    // missing transform.
    s->SetAttributes(transform, transform ? transform->localScale : Vector3{1, 1, 1}, destinationScale);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "_Scale");
}

Countdown* _Countdown::_Scale(Transform* transform, float destinationScale, float t) {
    return _Scale(transform, Vector3{destinationScale, destinationScale, destinationScale}, t);
}

Countdown* _Countdown::_Rotate180(Transform* transform, float destinationAngle, float t) {
    Object::RunningAs running(HostOf(transform));
    float a = transform ? _F::CalculateAngle(Rotation::Of(*transform)) : 0.f;
    // Shifts the start by a full turn, which looks the same but makes the way short. From 350 to
    // 10 the start becomes -10, a turn of +20; from 10 to 350 it becomes 370, a turn of -20. A
    // difference of exactly 180 is left alone. One shift is enough as long as the angles differ by
    // no more than 540 degrees.
    if (std::fabs(destinationAngle - a) > 180.f) a = a <= destinationAngle ? a + 360.f : a - 360.f;
    auto s = std::make_unique<RotateSmooth>();
    s->SetAttributes(transform, a, destinationAngle);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "_Rotate180");
}

// ---- Rigid bodies ----

Countdown* _Countdown::_DestinationVelocity(Rigidbody2D* body, Vector3 destinationTranslate, float t) {
    // The distance is fixed at this call, so a body knocked aside on the way is not steered back
    // to the point. Without a body the distance comes out as zero.
    Vector3 from = body ? Vector3(body->position()) : destinationTranslate;
    return _Velocity(body, destinationTranslate - from, t);
}

Countdown* _Countdown::_DestinationVelocity(Rigidbody2D* body, Vector3 startPosition, Vector3 destination,
                                            float t) {
    // The body is not placed at startPosition; it travels the difference from where it is.
    return _Velocity(body, destination - startPosition, t);
}

Countdown* _Countdown::_Velocity(Rigidbody2D* body, Vector3 translate, float t) {
    Object::RunningAs running(HostOf(body));
    auto s = std::make_unique<VelocitySmooth>();
    s->SetAttributes(body, translate);
    return WithSmooth<Countdown>(HostOf(body), std::move(s), t, true, "_Velocity");
}

// ---- Values ----

Countdown* _Countdown::_Lerp(Component* component, LerpSmooth::VoidFloat callback, float t) {
    Object::RunningAs running(HostOf(component));
    auto s = std::make_unique<LerpSmooth>();
    s->SetAttributes(std::move(callback));
    Countdown* c = WithSmooth<Countdown>(HostOf(component), std::move(s), t, false, "_Lerp");
    // Ties the callback to the component, so that it no longer runs once the component is
    // destroyed, even if the host object lives on.
    if (c) c->SetOwner(component);
    return c;
}

Countdown* _Countdown::_Float(Component* component, FloatSmooth::VoidFloat callback, float start,
                              float destination, float t) {
    // The other overload does the work with the component's host; only the owner is added here.
    Countdown* c = _Float(HostOf(component), std::move(callback), start, destination, t);
    if (c) c->SetOwner(component);
    return c;
}

// There is no component to own this countdown, so the callback has to check for itself whether
// what it captured still exists.
Countdown* _Countdown::_Float(GameObject* sceneObject, FloatSmooth::VoidFloat callback, float start,
                              float destination, float t) {
    Object::RunningAs running(sceneObject);
    auto s = std::make_unique<FloatSmooth>();
    s->SetAttributes(std::move(callback), start, destination);
    return WithSmooth<Countdown>(sceneObject, std::move(s), t, false, "_Float");
}

Countdown* _Countdown::_Percent(Component* component, PercentSmooth::VoidFloat callback, float t) {
    Object::RunningAs running(HostOf(component));
    auto s = std::make_unique<PercentSmooth>();
    s->SetAttributes(std::move(callback));
    Countdown* c = WithSmooth<Countdown>(HostOf(component), std::move(s), t, false, "_Percent");
    if (c) c->SetOwner(component);
    return c;
}

Countdown* _Countdown::_Int(Component* component, IntSmooth::VoidInt callback, float start, float destination,
                            float t) {
    // A value of 2.3 is rounded to 2 here, to 3 by _IntRUp and to 2 by _IntRDown; 2.7 becomes 3, 3
    // and 2.
    return IntCountdown(component, std::move(callback), start, destination, t, &_F::Round, "_Int");
}

Countdown* _Countdown::_IntRUp(Component* component, IntSmooth::VoidInt callback, float start,
                               float destination, float t) {
    return IntCountdown(component, std::move(callback), start, destination, t, &_F::Roundup, "_IntRUp");
}

Countdown* _Countdown::_IntRDown(Component* component, IntSmooth::VoidInt callback, float start,
                                 float destination, float t) {
    return IntCountdown(component, std::move(callback), start, destination, t, &_F::Rounddown, "_IntRDown");
}

// ---- Flashes ----

::FlashCountdown* _Countdown::_FlashMove(Transform* transform, const std::vector<Vector3>& positions) {
    // Three positions A, B and C make the phases A to B, B to C and C to A. The builder captures
    // this call's arguments by reference, so it must not be kept beyond the call.
    return Flash(HostOf(transform), positions, true, "_FlashMove",
                 [&](const Vector3& from, const Vector3& to) {
                     auto s = std::make_unique<::MoveSmooth>();
                     s->SetAttributes(transform, from, to);
                     return s;
                 });
}

::FlashCountdown* _Countdown::_FlashTranslate(Transform* transform, const std::vector<Vector3>& translates) {
    return Flash(HostOf(transform), translates, true, "_FlashTranslate",
                 [&](const Vector3& by, const Vector3&) {
                     // The next element is ignored, as each one is a whole movement. To return to
                     // its start on every loop the list has to add up to zero: up 1 and down 1
                     // stays in place, while up 1 alone climbs by 1 per loop.
                     auto s = std::make_unique<TranslateSmooth>();
                     s->SetAttributes(transform, by);
                     return s;
                 });
}

::FlashCountdown* _Countdown::_FlashScale(Transform* transform, const std::vector<float>& scaleFactors) {
    return Flash(HostOf(transform), scaleFactors, true, "_FlashScale", [&](float from, float to) {
        auto s = std::make_unique<ScaleSmooth>();
        // The factors are the scales themselves, equal on the three axes; they are not multiplied
        // by the object's current scale.
        s->SetAttributes(transform, {from, from, from}, {to, to, to});
        return s;
    });
}

::FlashCountdown* _Countdown::_FlashScale(Transform* transform, const std::vector<Vector3>& scales) {
    return Flash(HostOf(transform), scales, true, "_FlashScale", [&](const Vector3& from, const Vector3& to) {
        auto s = std::make_unique<ScaleSmooth>();
        s->SetAttributes(transform, from, to);
        return s;
    });
}

::FlashCountdown* _Countdown::_FlashFloat(Component* component, FloatSmooth::VoidFloat callback,
                                          const std::vector<float>& floats) {
    ::FlashCountdown* f = Flash(HostOf(component), floats, false, "_FlashFloat", [&](float from, float to) {
        auto s = std::make_unique<FloatSmooth>();
        // The callback is copied, not moved, because the builder is used for phase after phase and
        // a move would leave the later ones without it.
        s->SetAttributes(callback, from, to);
        return s;
    });
    if (f) f->SetOwner(component);
    return f;
}

::FlashCountdown* _Countdown::_FlashInt(Component* component, IntSmooth::VoidInt callback,
                                        const std::vector<float>& floats) {
    ::FlashCountdown* f = Flash(HostOf(component), floats, false, "_FlashInt", [&](float from, float to) {
        auto s = std::make_unique<IntSmooth>();
        // Flashed integers are rounded to nearest; there is no upward or downward variant as there
        // is for _Int.
        s->SetAttributes(callback, from, to, &_F::Round);
        return s;
    });
    if (f) f->SetOwner(component);
    return f;
}
