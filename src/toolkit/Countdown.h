#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/DebugPositionId.h"
#include "toolkit/Easing.h"
#include "toolkit/Executor.h"
#include "toolkit/Helpers.h"
#include "toolkit/Smooth.h"

class GameObject;

// A timer on its host object: counts a duration down (after an optional start delay), drives its smooth
// with the elapsed fraction every tick and runs its completion callback at zero. It ticks each frame, or
// each physics step with isFixedUpdate, only while active and while its host is active, and is removed
// with its host. Removal on completion takes effect at the end of the frame.
//
// Durations are seconds of scaled game time; with overrideTimeScale every tick advances exactly 1/60 s.
// Setters return the countdown so calls chain. Keep a countdown across frames as Ref<Countdown>.
class Countdown : public MyBehaviour {
public:
    std::string countdownName;
    std::unique_ptr<Smooth> smooth;
    std::unique_ptr<IExecutor> executeExecutor;   // every tick, before the smooth
    std::unique_ptr<IExecutor> completeExecutor;  // on completion
    bool isFixedUpdate = false;
    float countdown = 0;          // seconds still to run; never negative
    float initialCountdown = 0;   // the duration restored on restart
    float delayStart = 0;         // start delay still to wait
    float initialDelayStart = 0;  // the start delay restored on restart
    bool overrideTimeScale = false;
    bool isActivate = false;
    bool destroyOnComplete = false;
    bool autoRestart = false;
    bool delayingStart = false;
    Color debugColor{0, 0, 0, 0};
    bool isDebugging = false;
    DebugPositionId debugGroupId = DebugPositionId::Left;

    // Elapsed fraction 0..1 of the duration.
    float percent() const;

    // Durations and delays below 0 count as 0.
    Countdown* SetCountdownAttributes(float initialCountdown);
    Countdown* SetSmoothCountdownAttributes(std::unique_ptr<Smooth> smooth, float countdown,
                                            bool isFixedUpdate);
    Countdown* SetCountdownName(std::string name);
    virtual Countdown* SetActivate(bool flag);
    Countdown* Activate() { return SetActivate(true); }
    Countdown* Deactivate() { return SetActivate(false); }
    Countdown* SetDelay(float delayStart);
    Countdown* SetDestroyOnComplete(bool flag);
    Countdown* SetActivateAndDestroyOnComplete(bool flag);
    // Turning auto-restart on also turns destroy-on-complete off.
    Countdown* SetAutoRestart(bool flag);
    Countdown* SetOverrideTimeScale(bool flag);
    Countdown* SetFixedUpdate(bool flag);
    // New duration; the running state is unchanged.
    Countdown* SetTime(float time);
    // Runs again from the full duration, with the start delay re-armed.
    virtual Countdown* RestartCountdown();
    Countdown* RestartCountdown(float time);
    // Easing of the smooth; without one, logs the countdown's description and changes nothing.
    virtual Countdown* SetEasing(Easing::EasingType easingType);
    virtual Countdown* SetInOut(Easing::InOutType inOutType);
    Countdown* SetExecuteFunction(Helpers::Void callback);
    Countdown* SetCompleteFunction(Helpers::Void callback);
    template <class T>
    Countdown* SetCompleteFunction(std::type_identity_t<Helpers::VoidT<T>> callback, T parameter) {
        Replace(completeExecutor,
                std::make_unique<ExecutorParameterFunction<T>>(std::move(callback), std::move(parameter)));
        return this;
    }
    // Ties the callbacks to `owner`: once it is destroyed the countdown runs nothing more and removes
    // itself. The factory ties the countdowns it makes for a component to that component.
    Countdown* SetOwner(Object* owner);
    Countdown* DebugText(Color colour);
    Countdown* DebugText(std::string name, Color colour, DebugPositionId group);
    Countdown* DebugText(std::string name, DebugPositionId group, Color colour);
    Countdown* DebugText(std::string name, DebugPositionId group);

    // Finishes at once: the smooth at percent 1, then the completion callback (again, on a kept
    // countdown that has already completed).
    void Complete();
    // The completion callback only.
    void ForceExecuteComplete();
    // One per-tick callback and smooth application at the current percent; no time passes.
    void ForceExecuteSmooth();
    // A reusable cooldown that starts out ready (see IsReadyAndRestart).
    Countdown* ReadyAtStart();
    // When stopped with no time left: restarts and answers true.
    bool IsReadyAndRestart();

    // True once removal was asked for (or the host is being destroyed): the countdown is gone at the end
    // of the frame.
    bool isRemoved() const;
    // Stops the countdown and removes it at the end of the frame.
    void Remove();

    // A new countdown of `initialCountdown` seconds on `callerObject`, running at once. Without an object:
    // a log line and a stopped countdown removed at the end of the frame.
    static Countdown* New(GameObject* callerObject, float initialCountdown);

    // Debug lines go here (the debug overlay installs itself); shown only while the game controller's
    // debug-text switch is on.
    using DebugLinePoster = std::function<void(const std::string& id, const std::string& text, Color colour,
                                               DebugPositionId column)>;
    static inline DebugLinePoster debugLinePoster;

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    // Time of one tick, seconds.
    float deltaTime() const;
    virtual void DoInternalCountdown();
    virtual void DoDebugText();
    // Per-tick callback, then the smooth at the current percent.
    void Execute();
    void RunCompleteExecutor();
    void RequestRemoval();
    // True (after removing the countdown) once the owner the callbacks belong to is gone.
    bool OwnerLost();

    // A callback may replace the smooth or executor that is running it: while callbacks run, replaced
    // ones are kept alive until the outermost callback returns.
    struct CallbackScope {
        explicit CallbackScope(Countdown& c) : c_(c) { ++c_.runningCallbacks_; }
        ~CallbackScope();
        Countdown& c_;
    };
    template <class P>
    void Replace(std::unique_ptr<P>& slot, std::type_identity_t<std::unique_ptr<P>> next) {
        if (runningCallbacks_ > 0 && slot) Retire(std::move(slot));
        slot = std::move(next);
    }
    void Retire(std::unique_ptr<Smooth> s) { retiredSmooths_.push_back(std::move(s)); }
    void Retire(std::unique_ptr<IExecutor> e) { retiredExecutors_.push_back(std::move(e)); }
    void Retire(std::vector<std::unique_ptr<Smooth>>& list) {
        for (auto& s : list) retiredSmooths_.push_back(std::move(s));
        list.clear();
    }
    int runningCallbacks_ = 0;

private:
    void Tick();

    Ref<Object> owner_;
    bool hasOwner_ = false;
    bool removalRequested_ = false;
    std::vector<std::unique_ptr<Smooth>> retiredSmooths_;
    std::vector<std::unique_ptr<IExecutor>> retiredExecutors_;
};
