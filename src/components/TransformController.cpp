/*
 * Passes activation, stopping and stepping on to one transform executor, looked up afresh on each
 * call. FixedUpdate and Update both lead to Step, and `fixedUpdate` lets just one of them through,
 * so the executor is not stepped by both.
 */
#include "components/TransformController.h"

#include "platform/Time.h"

BaseTransformExecutor* TransformController::Executor() {
    BaseTransformExecutor* e = transformExecutor.get();
    if (!e) {
        missing_.Report(this, "transformExecutor");
        return nullptr;
    }
    missing_.Found();
    return e;
}

void TransformController::Activate() {
    // Set before the lookup, so the flag holds even while the executor is missing and stepping
    // begins once it is linked.
    isActivating = true;
    if (BaseTransformExecutor* e = Executor()) e->ActivateExecute();
}

void TransformController::Deactivate() {
    isActivating = false;
    if (BaseTransformExecutor* e = Executor()) e->DeactivateExecute();
}

void TransformController::FastStop() {
    if (BaseTransformExecutor* e = Executor()) e->FastStopExecute();
    // The executor therefore gets FastStopExecute first and DeactivateExecute after it.
    Deactivate();
}

bool TransformController::StepCondition() {
    if (Time::timeScale() == 0 && !overrideTimeScale) return false;
    if (BaseConditionSystem* c = extraCondition.get()) return c->Result();
    return true;
}

void TransformController::Start() {
    if (BaseExecutor* e = extraStartingExecutor.get()) e->Execute();
    if (activateWhenStart) Activate();
}

void TransformController::FixedUpdate() {
    if (fixedUpdate) Step();
}

void TransformController::Update() {
    if (!fixedUpdate) Step();
}

void TransformController::Step() {
    if (!isActivating || !StepCondition()) return;
    if (BaseTransformExecutor* e = Executor()) e->Execute();
}
