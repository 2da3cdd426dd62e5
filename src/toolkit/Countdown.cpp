/*
 * Runs a timer component that counts down to zero, calling an execute function and an optional
 * smooth on each step and a complete function at the end. Update or FixedUpdate drives Tick, which
 * uses up the delay first and then the time itself. Setters return the countdown for chaining; the
 * two attribute setters switch destroyOnComplete on, so a call that turns it off must follow them.
 * Once a set owner is lost, the countdown stops and asks to be removed instead of running its
 * callbacks.
 */
#include "toolkit/Countdown.h"

#include <cstdio>
#include <typeinfo>
#include <utility>

#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "toolkit/CountdownFactory.h"

namespace {
// NaN and negative times count as 0.
float NonNegative(float seconds) {
    return seconds > 0 ? seconds : 0.f;
}

}  // namespace

Countdown::CallbackScope::~CallbackScope() {
    // Callbacks can nest, so only the outermost scope empties the retired lists; clearing them
    // earlier could destroy a smooth or executor whose Execute is still on the stack.
    if (--c_.runningCallbacks_ > 0) return;
    c_.retiredSmooths_.clear();
    c_.retiredExecutors_.clear();
}

float Countdown::percent() const {
    // Tested first so that a countdown of zero length counts as done. With a length of 4 and 1
    // second left, the result is 1 - 0.25 = 0.75.
    if (countdown == 0) return 1;
    if (countdown == initialCountdown) return 0;
    if (initialCountdown == 0) return countdown > 0 ? 0.f : 1.f;
    float q = countdown / initialCountdown;
    if (q > 1) return 0;
    if (q < 0) return 1;
    return 1 - q;
}

float Countdown::deltaTime() const {
    return overrideTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

Countdown* Countdown::SetCountdownAttributes(float t) {
    countdown = initialCountdown = NonNegative(t);
    isActivate = true;
    destroyOnComplete = true;
    return this;
}

Countdown* Countdown::SetSmoothCountdownAttributes(std::unique_ptr<Smooth> s, float t, bool fixedUpdate) {
    Replace(smooth, std::move(s));
    countdown = initialCountdown = NonNegative(t);
    isFixedUpdate = fixedUpdate;
    isActivate = true;
    destroyOnComplete = true;
    return this;
}

Countdown* Countdown::SetCountdownName(std::string name) {
    countdownName = std::move(name);
    return this;
}

Countdown* Countdown::SetActivate(bool flag) {
    isActivate = flag;
    return this;
}

Countdown* Countdown::SetDelay(float delay) {
    delayStart = initialDelayStart = NonNegative(delay);
    delayingStart = true;
    return this;
}

Countdown* Countdown::SetDestroyOnComplete(bool flag) {
    destroyOnComplete = flag;
    return this;
}

Countdown* Countdown::SetActivateAndDestroyOnComplete(bool flag) {
    isActivate = flag;
    destroyOnComplete = flag;
    return this;
}

Countdown* Countdown::SetAutoRestart(bool flag) {
    autoRestart = flag;
    // Removal would defeat the restart. Passing false later does not switch destroyOnComplete back
    // on.
    if (flag) destroyOnComplete = false;
    return this;
}

Countdown* Countdown::SetOverrideTimeScale(bool flag) {
    overrideTimeScale = flag;
    return this;
}

Countdown* Countdown::SetFixedUpdate(bool flag) {
    isFixedUpdate = flag;
    return this;
}

Countdown* Countdown::SetTime(float time) {
    // Changes the time only: a stopped countdown stays stopped, and a delay still has to pass.
    countdown = initialCountdown = NonNegative(time);
    return this;
}

Countdown* Countdown::RestartCountdown() {
    // The delay is served again on each restart, including automatic ones.
    delayingStart = true;
    isActivate = true;
    countdown = initialCountdown;
    delayStart = initialDelayStart;
    if (smooth) smooth->ResetSmooth();
    return this;
}

Countdown* Countdown::RestartCountdown(float time) {
    // The new length also applies to later restarts.
    initialCountdown = NonNegative(time);
    return RestartCountdown();
}

Countdown* Countdown::SetEasing(Easing::EasingType easingType) {
    if (!smooth) {
        Log::Line(Helpers::GoInfo(this, "SetEasing: no smooth"));
        return this;
    }
    smooth->easingType = easingType;
    return this;
}

Countdown* Countdown::SetInOut(Easing::InOutType inOutType) {
    if (!smooth) {
        Log::Line(Helpers::GoInfo(this, "SetInOut: no smooth"));
        return this;
    }
    smooth->inOutType = inOutType;
    return this;
}

Countdown* Countdown::SetExecuteFunction(Helpers::Void callback) {
    Replace(executeExecutor, callback ? std::make_unique<ExecutorFunction>(std::move(callback))
                                      : std::unique_ptr<ExecutorFunction>());
    return this;
}

Countdown* Countdown::SetCompleteFunction(Helpers::Void callback) {
    Replace(completeExecutor, callback ? std::make_unique<ExecutorFunction>(std::move(callback))
                                       : std::unique_ptr<ExecutorFunction>());
    return this;
}

Countdown* Countdown::SetOwner(Object* owner) {
    // An owner on the countdown's own object is held as the object's own (see Object::RunningAs).
    Object::RunningAs running(gameObject);
    owner_ = owner;
    // Tells "no owner was set" from "the owner is gone", since `owner_` tests as empty in both
    // cases.
    hasOwner_ = owner != nullptr;
    return this;
}

Countdown* Countdown::DebugText(Color colour) {
    isDebugging = true;
    debugColor = colour;
    return this;
}

Countdown* Countdown::DebugText(std::string name, Color colour, DebugPositionId group) {
    isDebugging = true;
    countdownName = std::move(name);
    debugColor = colour;
    debugGroupId = group;
    return this;
}

Countdown* Countdown::DebugText(std::string name, DebugPositionId group, Color colour) {
    return DebugText(std::move(name), colour, group);
}

Countdown* Countdown::DebugText(std::string name, DebugPositionId group) {
    return DebugText(std::move(name), Color{0, 0, 0, 1}, group);
}

void Countdown::Complete() {
    if (OwnerLost()) return;
    // Set before Execute so that percent() gives the smooth its end value, 1.
    countdown = 0;
    Execute();
    isActivate = false;
    // Requested before the complete function runs, so clearing destroyOnComplete there comes too
    // late; when the time runs out in DoInternalCountdown, it is still in time.
    if (destroyOnComplete) RequestRemoval();
    if (smooth) smooth->ReleaseTarget();
    RunCompleteExecutor();
    if (autoRestart) RestartCountdown();
}

void Countdown::ForceExecuteComplete() {
    if (OwnerLost()) return;
    RunCompleteExecutor();
}

void Countdown::ForceExecuteSmooth() {
    if (OwnerLost()) return;
    Execute();
}

// Prepares a reusable cooldown: the first IsReadyAndRestart returns true and starts the full time,
// and further calls return false until that has run out.
Countdown* Countdown::ReadyAtStart() {
    countdown = 0;
    isActivate = false;
    destroyOnComplete = false;
    delayingStart = false;
    return this;
}

bool Countdown::IsReadyAndRestart() {
    if (isActivate || countdown != 0) return false;
    RestartCountdown();
    return true;
}

Countdown* Countdown::New(GameObject* callerObject, float initialCountdown) {
    Countdown* c = CountdownFactory::Attach<Countdown>(callerObject, "Countdown.New");
    // Null when no countdown was attached, so test the result before chaining setters.
    return c ? c->SetCountdownAttributes(initialCountdown) : nullptr;
}

void Countdown::Update() {
    if (!isFixedUpdate) Tick();
}

void Countdown::FixedUpdate() {
    if (isFixedUpdate) Tick();
}

void Countdown::OnDestroy() {
    if (smooth) smooth->ReleaseTarget();
}

void Countdown::Tick() {
    if (!isActivate || OwnerLost()) return;
    if (delayingStart) {
        if (delayStart > 0) delayStart -= deltaTime();
        // The tick that ends the delay also counts in full: with 0.1 s of delay left, a step of
        // 0.25 s takes 0.25 s off the countdown too.
        if (!(delayStart > 0)) {
            delayingStart = false;
            delayStart = 0;
        }
    }
    if (!delayingStart) DoInternalCountdown();
    if (isDebugging && BaseGameController::instance && BaseGameController::instance->showDebugText)
        DoDebugText();
}

void Countdown::DoInternalCountdown() {
    // A countdown that somehow went below zero completes instead of waiting forever.
    if (countdown > 0) {
        countdown -= deltaTime();
        // Brought to exactly 0, the value that percent() and the completion test below compare
        // with.
        if (countdown < 0) countdown = 0;
    } else {
        countdown = 0;
    }
    Execute();
    // Tested after Execute, since the execute function may have restarted the countdown.
    if (countdown != 0) return;
    // Cleared before the complete function, so that a restart made there is not undone.
    isActivate = false;
    if (smooth) smooth->FinishSmooth();
    RunCompleteExecutor();
    // Read after the complete function, which may change it. Restarting there does not prevent the
    // removal by itself; destroyOnComplete must also be false.
    if (destroyOnComplete) RequestRemoval();
    if (autoRestart) RestartCountdown();
}

void Countdown::DoDebugText() {
    // Stored on first use, so the label stays the same when the smooth is replaced later.
    if (countdownName.empty()) countdownName = smooth ? Helpers::TypeName(typeid(*smooth)) : gameObject->name;
    if (!debugLinePoster) return;
    char value[32];
    std::snprintf(value, sizeof value, "%g", double(Helpers::Rounddown(countdown, 1)));
    debugLinePoster(countdownName, value, debugColor, debugGroupId);
}

void Countdown::Execute() {
    CallbackScope scope(*this);
    if (executeExecutor) executeExecutor->Execute();
    // percent() is read after the execute function, so a time changed there already counts.
    if (smooth) smooth->Execute(percent());
}

void Countdown::RunCompleteExecutor() {
    CallbackScope scope(*this);
    if (completeExecutor) completeExecutor->Execute();
}

void Countdown::RequestRemoval() {
    // Makes isRemoved() true at once, even when there is no scene to destroy the component.
    removalRequested_ = true;
    if (gameObject && gameObject->scene()) gameObject->scene()->Destroy(this);
}

bool Countdown::isRemoved() const {
    return removalRequested_ || !gameObject || gameObject->isDestroying();
}

void Countdown::Remove() {
    isActivate = false;
    RequestRemoval();
}

// More than a test: on a lost owner it also stops the countdown and requests removal. Callers must
// return when it is true, before any callback that may use the owner.
bool Countdown::OwnerLost() {
    if (!hasOwner_ || owner_) return false;
    isActivate = false;
    RequestRemoval();
    return true;
}
