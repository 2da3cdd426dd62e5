/*
 * Runs a shake from three countdowns: one per axis moves the transform, and a third lowers the
 * radius that both axes read when they pick their next target. SetAttribute has to come first, as
 * it stores the rest position and makes the axis timers; Activate then starts the fade and both
 * axes. From there each axis keeps itself going through its completion callback, until a movement
 * is begun with the radius at 0.
 */
#include "toolkit/Wiggler.h"

#include "platform/Random.h"
#include "platform/Transform.h"
#include "toolkit/Countdowns.h"

namespace {
constexpr float kFirstMoveTime = 0.5f;
}  // namespace

Wiggler* Wiggler::SetAttribute(float _timesPerSecond, float _radius, Vector3 _startPosition,
                               Transform* _objectTransform) {
    // A second call drops the old timers first, or two per axis would move the transform.
    Countdowns::Destroy(xCountdown.get());
    Countdowns::Destroy(yCountdown.get());
    xCountdown.reset();
    yCountdown.reset();
    timesPerSecond = _timesPerSecond;
    radius = _radius;
    startPosition = _startPosition;
    objectTransform = _objectTransform;
    xMin = yMin = -1;
    xMax = yMax = 1;
    attributed_ = false;
    // Written as a negation so that NaN is refused as well; the rate is a divisor in ResetX and
    // ResetY.
    if (!(timesPerSecond > 0)) {
        Log::Line(Helpers::GoInfo(this, "Wiggler: timesPerSecond must be above 0"));
        return this;
    }
    if (!_objectTransform) {
        Log::Line(Helpers::GoInfo(this, "Wiggler: no transform to move"));
        return this;
    }
    attributed_ = true;
    EnsureTimers();
    return this;
}

// Makes only the timers that are missing, so Activate can call it again. False means there are no
// valid attributes or no transform.
bool Wiggler::EnsureTimers() {
    if (!attributed_ || !objectTransform) return false;
    if (!xCountdown) {
        TranslateXCountdown* x = Countdowns::TranslateX(objectTransform.get(), 0, kFirstMoveTime);
        // The timer has to outlive its completion, because OnXComplete restarts the same one for
        // the next movement.
        x->SetEasing(Easing::_1_Sine)->SetInOut(Easing::InOut)->SetDestroyOnComplete(false)->SetOwner(this);
        xCountdown = x;
        ResetX();
    }
    if (!yCountdown) {
        TranslateYCountdown* y = Countdowns::TranslateY(objectTransform.get(), 0, kFirstMoveTime);
        y->SetEasing(Easing::_1_Sine)->SetInOut(Easing::InOut)->SetDestroyOnComplete(false)->SetOwner(this);
        yCountdown = y;
        ResetY();
    }
    return true;
}

Wiggler* Wiggler::SetRandomX(float _xMin, float _xMax) {
    xMin = _xMin;
    xMax = _xMax;
    return this;
}

Wiggler* Wiggler::SetRandomY(float _yMin, float _yMax) {
    yMin = _yMin;
    yMax = _yMax;
    return this;
}

// Each movement heads for a random point within the radius of the rest position, covers the fraction
// k of the way in the same fraction of a period, so the shake keeps a steady speed. Once the radius is 0
// the movement goes the whole way, so the object comes to rest exactly at its rest position.
void Wiggler::ResetX() {
    Transform* t = objectTransform.get();
    TranslateXCountdown* c = xCountdown.get();
    if (!t || !c) return;
    float k = Random::Range(0.3f, 1.f);
    float r = Random::Range(xMin, xMax);
    if (radius == 0) k = 1;
    // With rest x 5, radius 2 and r 0.5 the target is 6. From x 4 with k 0.5 and 10 movements per
    // second, this moves by 1 in 0.05 s.
    c->ResetTranslate(k * (startPosition.x + r * radius - t->position().x));
    c->SetTime(k * (1.f / timesPerSecond));
}

void Wiggler::ResetY() {
    Transform* t = objectTransform.get();
    TranslateYCountdown* c = yCountdown.get();
    if (!t || !c) return;
    float k = Random::Range(0.3f, 1.f);
    float r = Random::Range(yMin, yMax);
    if (radius == 0) k = 1;
    c->ResetTranslate(k * (startPosition.y + r * radius - t->position().y));
    c->SetTime(k * (1.f / timesPerSecond));
}

void Wiggler::OnXComplete() {
    ResetX();
    TranslateXCountdown* c = xCountdown.get();
    if (!c) return;
    c->RestartCountdown();
    // The movement just restarted was set up with radius 0, so it is the last one; without its
    // callback the chain ends there.
    if (radius == 0) c->SetCompleteFunction(nullptr);
}

void Wiggler::OnYComplete() {
    ResetY();
    TranslateYCountdown* c = yCountdown.get();
    if (!c) return;
    c->RestartCountdown();
    if (radius == 0) c->SetCompleteFunction(nullptr);
}

void Wiggler::Activate(float _radius, float _time) {
    if (!EnsureTimers()) {
        Log::Line(Helpers::GoInfo(this, "Wiggler: Activate before SetAttribute"));
        return;
    }
    // Two fades at once would both write the radius.
    Countdowns::Destroy(radiusCountdown);
    Ref<Wiggler> self(this);
    Countdown* fade = Countdowns::Float(
        this,
        [self](float v) {
            if (Wiggler* w = self.get()) w->radius = v;
        },
        _radius, 0, _time);
    // The fade is set up before ResetX and ResetY because they read the radius for the first
    // movement.
    fade->SetEasing(Easing::_0_Linear)->ForceExecuteSmooth();
    radiusCountdown = fade;

    ResetX();
    ResetY();
    TranslateXCountdown* x = xCountdown.get();
    TranslateYCountdown* y = yCountdown.get();
    // Set on each activation, since the end of the previous shake cleared it.
    x->SetCompleteFunction([self] {
        if (Wiggler* w = self.get()) w->OnXComplete();
    });
    y->SetCompleteFunction([self] {
        if (Wiggler* w = self.get()) w->OnYComplete();
    });
    x->RestartCountdown();
    y->RestartCountdown();
}

Countdown* Wiggler::xTimer() const {
    return xCountdown.get();
}
Countdown* Wiggler::yTimer() const {
    return yCountdown.get();
}
