#pragma once

#include "components/BaseExecutor.h"
#include "components/ConditionSystem.h"
#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

// A mover or rotator stepped by a TransformController. Execute() runs once per step of the controller
// (never multiplied by the frame time); the other three follow the controller's Activate, Deactivate
// and FastStop. All do nothing in the base.
class BaseTransformExecutor : public MyBehaviour {
public:
    virtual void Execute() {}
    virtual void ActivateExecute() {}
    virtual void DeactivateExecute() {}
    virtual void FastStopExecute() {}
};

// Drives `transformExecutor` each physics step (`fixedUpdate`) or each frame while it is activated and
// its step condition holds: not while the game is paused (time scale 0) unless `overrideTimeScale`, and
// only while `extraCondition` (when set) answers yes. The engine takes no physics steps while paused, so
// only a per-frame controller can step then. Pooled users activate it again on every reuse.
class TransformController : public MyBehaviour {
public:
    Ref<BaseTransformExecutor> transformExecutor;
    Ref<BaseExecutor> extraStartingExecutor;  // optional: run once on the first frame
    Ref<BaseConditionSystem> extraCondition;  // optional
    bool activateWhenStart = true;
    bool fixedUpdate = true;
    bool overrideTimeScale = false;
    bool isActivating = false;

    void Activate();
    void Deactivate();
    // Stops the executor at once (movers zero their velocity), then deactivates.
    void FastStop();
    // Whether a step may run now (the activation flag aside).
    bool StepCondition();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Step();
    BaseTransformExecutor* Executor();

    MissingLink missing_;
};
