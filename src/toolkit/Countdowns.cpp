/*
 * Builds a smooth for the requested effect, hands it to a new countdown on the target's host
 * object and returns that countdown. The smooth is set up inside an Object::RunningAs scope for
 * the host, then WithSmooth attaches the countdown and gives it the smooth, the duration and the
 * choice of physics step or frame. Overloads that take fewer or different values work out the
 * missing start or distance and forward to the one that builds. Operations that receive a
 * component and a callback finish with SetOwner, and the flashes pass a lambda that builds one
 * smooth per phase.
 */
#include "toolkit/Countdowns.h"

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
// Both overloads turn a null target into a null host, which Attach answers with a log line and a
// stopped countdown, so callers need no null check of their own.
GameObject* HostOf(Transform* t) {
    return t ? t->gameObject : nullptr;
}
GameObject* HostOf(Component* c) {
    return c ? c->gameObject : nullptr;
}

// Shared body of Int, IntRUp and IntRDown, which differ just in the rounding function and in the
// name written to the log.
Countdown* IntCountdown(Component* component, IntSmooth::VoidInt callback, float start, float destination,
                        float t, IntSmooth::VoidRound round, const char* op) {
    // Must be declared before the smooth is set up: the scope lasts until the function returns, so
    // the smooth is built running as the host.
    Object::RunningAs running(HostOf(component));
    auto s = std::make_unique<IntSmooth>();
    s->SetAttributes(std::move(callback), start, destination, round);
    Countdown* c = WithSmooth<Countdown>(HostOf(component), std::move(s), t, false, op);
    // Null is possible here when there is neither a host nor a current scene to hold the fallback
    // object.
    if (c) c->SetOwner(component);
    return c;
}
}  // namespace

// ---- Plain timers ----

Countdown* Countdowns::Function(Component* component, Helpers::Void callback, float initialCountdown) {
    Countdown* c = Attach<Countdown>(HostOf(component), "Function");
    if (!c) return nullptr;
    c->SetCountdownAttributes(initialCountdown)->SetCompleteFunction(std::move(callback));
    // The component can be destroyed while its host object lives on. The tie keeps the callback
    // from running after that.
    c->SetOwner(component);
    return c;
}

// Sets no owner, as there is no component to tie to: the callback can run for as long as the host
// keeps the countdown. Anything shorter-lived that it captures needs a SetOwner call by the
// caller.
Countdown* Countdowns::Function(GameObject* sceneObject, Helpers::Void callback, float initialCountdown) {
    Countdown* c = Attach<Countdown>(sceneObject, "Function");
    if (!c) return nullptr;
    c->SetCountdownAttributes(initialCountdown)->SetCompleteFunction(std::move(callback));
    return c;
}

// ---- Handling ----

void Countdowns::Destroy(const Ref<Countdown>& countdown) {
    if (Countdown* c = countdown.get()) c->Remove();
}

void Countdowns::Complete(const Ref<Countdown>& countdown) {
    Countdown* c = countdown.get();
    // A removed countdown still exists until the end of the frame, so a live reference is not
    // enough. Without the isRemoved check, Destroy followed by Complete in the same frame would
    // still run the completion callback.
    if (c && !c->isRemoved()) c->Complete();
}

void Countdowns::KillAllOn(GameObject* host) {
    if (!host) return;
    // Removal takes effect at the end of the frame, so the listed pointers stay valid while the
    // loop runs.
    for (Countdown* c : host->GetComponents<Countdown>()) Destroy(c);
}

::FlashCountdown* Countdowns::FlashCountdown(Countdown* countdown) {
    if (!countdown) return nullptr;
    auto* f = dynamic_cast<::FlashCountdown*>(countdown);
    if (!f) Log::Line(Helpers::GoInfo(countdown, "FlashCountdown: not a flash countdown"));
    return f;
}

::MoveSmooth* Countdowns::MoveSmooth(Countdown* countdown) {
    // A plain timer has no smooth and gets null without a log line; the log is kept for a smooth
    // of another kind. The returned pointer belongs to the countdown and must not be kept beyond a
    // change of its smooth.
    if (!countdown || !countdown->smooth) return nullptr;
    auto* m = dynamic_cast<::MoveSmooth*>(countdown->smooth.get());
    if (!m) Log::Line(Helpers::GoInfo(countdown, "MoveSmooth: not a move countdown"));
    return m;
}

// ---- Transforms ----

Countdown* Countdowns::Move(Transform* transform, Vector3 destination, float t) {
    // The start is read now, at creation, not when a later delay runs out. For a null transform
    // the zero vector just fills the argument, and the overload below takes the path without a
    // host.
    return Move(transform, transform ? transform->position() : Vector3{}, destination, t);
}

Countdown* Countdowns::Move(Transform* transform, Vector3 start, Vector3 destination, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<::MoveSmooth>();
    s->SetAttributes(transform, start, destination);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "Move");
}

Countdown* Countdowns::MoveAroundTransform(Transform* transform, Transform* targetTransform,
                                           Vector3 destinationInTargetTransform, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<MoveAroundTransformSmooth>();
    s->SetAttributes(transform, targetTransform, destinationInTargetTransform);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "MoveAroundTransform");
}

Countdown* Countdowns::FollowTransform(Transform* transform, Transform* destination, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TransformSmooth>();
    s->SetAttributes(transform, destination);
    // Both FollowTransform overloads log under the name "Transform", so search for that prefix
    // when tracing a missing host.
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "Transform");
}

Countdown* Countdowns::FollowTransform(Transform* transform, Transform* startTransform,
                                       Transform* destination, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TransformSmooth2>();
    s->SetAttributes(transform, startTransform, destination);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "Transform");
}

TranslateXCountdown* Countdowns::TranslateX(Transform* transform, float start, float translateDestination,
                                            float t) {
    // Just the difference is passed on: start 2 and destination 5 move the transform by 3 from
    // where it stands, without placing it at 2 first.
    return TranslateX(transform, translateDestination - start, t);
}

TranslateXCountdown* Countdowns::TranslateX(Transform* transform, float translateDistance, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TranslateXSmooth>();
    s->SetAttributes(transform, translateDistance);
    return WithSmooth<TranslateXCountdown>(HostOf(transform), std::move(s), t, true, "TranslateX");
}

TranslateYCountdown* Countdowns::TranslateY(Transform* transform, float start, float translateDestination,
                                            float t) {
    return TranslateY(transform, translateDestination - start, t);
}

TranslateYCountdown* Countdowns::TranslateY(Transform* transform, float translateDistance, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TranslateYSmooth>();
    s->SetAttributes(transform, translateDistance);
    return WithSmooth<TranslateYCountdown>(HostOf(transform), std::move(s), t, true, "TranslateY");
}

TranslateCountdown* Countdowns::Translate(Transform* transform, Vector3 start, Vector3 translateDestination,
                                          float t) {
    // Reduced to a distance per axis: from (1, 1, 0) to (4, 1, 0) becomes a move by (3, 0, 0),
    // wherever the transform is.
    return Translate(transform, translateDestination - start, t);
}

// Despite its name, translateDestination is a distance here, the same quantity that the overload
// above computes by subtraction.
TranslateCountdown* Countdowns::Translate(Transform* transform, Vector3 translateDestination, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<TranslateSmooth>();
    s->SetAttributes(transform, translateDestination);
    return WithSmooth<TranslateCountdown>(HostOf(transform), std::move(s), t, true, "Translate");
}

Countdown* Countdowns::Scale(Transform* transform, Vector3 destinationScale, float t) {
    Object::RunningAs running(HostOf(transform));
    auto s = std::make_unique<ScaleSmooth>();
    // The current local scale is captured as the start at creation. The unit scale stands in when
    // there is no transform to read.
    s->SetAttributes(transform, transform ? transform->localScale : Vector3{1, 1, 1}, destinationScale);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "Scale");
}

Countdown* Countdowns::Scale(Transform* transform, float destinationScale, float t) {
    return Scale(transform, Vector3{destinationScale, destinationScale, destinationScale}, t);
}

Countdown* Countdowns::Rotate180(Transform* transform, float destinationAngle, float t) {
    Object::RunningAs running(HostOf(transform));
    float a = transform ? Helpers::CalculateAngle(Rotation::Of(*transform)) : 0.f;
    // Shifts the start by a full turn, which leaves the orientation the same but shortens the
    // path. From 350 to 10 the difference is 340, so the start becomes -10 and the turn is 20
    // degrees; from 10 to 350 it becomes 370 and turns back by 20. A difference of exactly 180 is
    // left alone. One shift is enough while the difference is at most 540 degrees.
    if (std::fabs(destinationAngle - a) > 180.f) a = a <= destinationAngle ? a + 360.f : a - 360.f;
    auto s = std::make_unique<RotateSmooth>();
    s->SetAttributes(transform, a, destinationAngle);
    return WithSmooth<Countdown>(HostOf(transform), std::move(s), t, true, "Rotate180");
}

// ---- Rigid bodies ----

Countdown* Countdowns::DestinationVelocity(Rigidbody2D* body, Vector3 destinationTranslate, float t) {
    // Without a body the start equals the destination, so the distance is zero and nothing is
    // dereferenced before Velocity handles the missing host.
    Vector3 from = body ? Vector3(body->position()) : destinationTranslate;
    return Velocity(body, destinationTranslate - from, t);
}

Countdown* Countdowns::DestinationVelocity(Rigidbody2D* body, Vector3 startPosition, Vector3 destination,
                                           float t) {
    // startPosition serves just to compute the distance; the body is not moved there first.
    return Velocity(body, destination - startPosition, t);
}

Countdown* Countdowns::Velocity(Rigidbody2D* body, Vector3 translate, float t) {
    Object::RunningAs running(HostOf(body));
    auto s = std::make_unique<VelocitySmooth>();
    s->SetAttributes(body, translate);
    return WithSmooth<Countdown>(HostOf(body), std::move(s), t, true, "Velocity");
}

// ---- Values ----

Countdown* Countdowns::Lerp(Component* component, LerpSmooth::VoidFloat callback, float t) {
    Object::RunningAs running(HostOf(component));
    auto s = std::make_unique<LerpSmooth>();
    s->SetAttributes(std::move(callback));
    Countdown* c = WithSmooth<Countdown>(HostOf(component), std::move(s), t, false, "Lerp");
    if (c) c->SetOwner(component);
    return c;
}

Countdown* Countdowns::Float(Component* component, FloatSmooth::VoidFloat callback, float start,
                             float destination, float t) {
    // The GameObject overload opens the RunningAs scope and builds the smooth; this one adds the
    // tie to the component, which that overload has no way to make.
    Countdown* c = Float(HostOf(component), std::move(callback), start, destination, t);
    if (c) c->SetOwner(component);
    return c;
}

Countdown* Countdowns::Float(GameObject* sceneObject, FloatSmooth::VoidFloat callback, float start,
                             float destination, float t) {
    Object::RunningAs running(sceneObject);
    auto s = std::make_unique<FloatSmooth>();
    s->SetAttributes(std::move(callback), start, destination);
    return WithSmooth<Countdown>(sceneObject, std::move(s), t, false, "Float");
}

Countdown* Countdowns::Percent(Component* component, PercentSmooth::VoidFloat callback, float t) {
    Object::RunningAs running(HostOf(component));
    auto s = std::make_unique<PercentSmooth>();
    s->SetAttributes(std::move(callback));
    Countdown* c = WithSmooth<Countdown>(HostOf(component), std::move(s), t, false, "Percent");
    if (c) c->SetOwner(component);
    return c;
}

Countdown* Countdowns::Int(Component* component, IntSmooth::VoidInt callback, float start, float destination,
                           float t) {
    // The three variants differ for values between integers: 2.3 becomes 2 here, 3 with IntRUp and
    // 2 with IntRDown.
    return IntCountdown(component, std::move(callback), start, destination, t, &Helpers::Round, "Int");
}

Countdown* Countdowns::IntRUp(Component* component, IntSmooth::VoidInt callback, float start,
                              float destination, float t) {
    return IntCountdown(component, std::move(callback), start, destination, t, &Helpers::Roundup, "IntRUp");
}

Countdown* Countdowns::IntRDown(Component* component, IntSmooth::VoidInt callback, float start,
                                float destination, float t) {
    return IntCountdown(component, std::move(callback), start, destination, t, &Helpers::Rounddown,
                        "IntRDown");
}

// ---- Flashes ----

::FlashCountdown* Countdowns::FlashMove(Transform* transform, const std::vector<Vector3>& positions) {
    // Capturing by reference is enough because Flash calls the lambda while it builds the phases
    // and does not store it. A list of one position gives a single phase from that position to
    // itself.
    return Flash(HostOf(transform), positions, true, "FlashMove",
                 [&](const Vector3& from, const Vector3& to) {
                     auto s = std::make_unique<::MoveSmooth>();
                     s->SetAttributes(transform, from, to);
                     return s;
                 });
}

::FlashCountdown* Countdowns::FlashTranslate(Transform* transform, const std::vector<Vector3>& translates) {
    return Flash(HostOf(transform), translates, true, "FlashTranslate",
                 [&](const Vector3& by, const Vector3&) {
                     // The next element is ignored: an element is a distance of its own, not one
                     // end of a pair.
                     auto s = std::make_unique<TranslateSmooth>();
                     s->SetAttributes(transform, by);
                     return s;
                 });
}

::FlashCountdown* Countdowns::FlashScale(Transform* transform, const std::vector<float>& scaleFactors) {
    return Flash(HostOf(transform), scaleFactors, true, "FlashScale", [&](float from, float to) {
        auto s = std::make_unique<ScaleSmooth>();
        // The factors are used directly as the scale on all three axes and are not multiplied by
        // the current scale. {1, 1.2} goes from (1, 1, 1) to (1.2, 1.2, 1.2) and back.
        s->SetAttributes(transform, {from, from, from}, {to, to, to});
        return s;
    });
}

::FlashCountdown* Countdowns::FlashScale(Transform* transform, const std::vector<Vector3>& scales) {
    return Flash(HostOf(transform), scales, true, "FlashScale", [&](const Vector3& from, const Vector3& to) {
        auto s = std::make_unique<ScaleSmooth>();
        s->SetAttributes(transform, from, to);
        return s;
    });
}

::FlashCountdown* Countdowns::FlashFloat(Component* component, FloatSmooth::VoidFloat callback,
                                         const std::vector<float>& floats) {
    ::FlashCountdown* f = Flash(HostOf(component), floats, false, "FlashFloat", [&](float from, float to) {
        auto s = std::make_unique<FloatSmooth>();
        // The callback is passed without std::move because the lambda runs once per list element;
        // moving it would leave the phases after the first without a usable callback.
        s->SetAttributes(callback, from, to);
        return s;
    });
    // Set once on the flash countdown, not per phase, since the phases share the one callback and
    // component.
    if (f) f->SetOwner(component);
    return f;
}

::FlashCountdown* Countdowns::FlashInt(Component* component, IntSmooth::VoidInt callback,
                                       const std::vector<float>& floats) {
    ::FlashCountdown* f = Flash(HostOf(component), floats, false, "FlashInt", [&](float from, float to) {
        auto s = std::make_unique<IntSmooth>();
        // The callback is again left unmoved for the later phases. The list holds floats, so a
        // phase may start or end between integers, and Helpers::Round is the rounding handed to
        // the smooth.
        s->SetAttributes(callback, from, to, &Helpers::Round);
        return s;
    });
    if (f) f->SetOwner(component);
    return f;
}
