/*
 * Polls a condition from Update and fires the action on the first frame it holds, with AutoCheck
 * attaching and arming the component in one step and Destroy cancelling it early.
 */
#include "components/AutoChecker.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void AutoChecker::SetAttributes(Helpers::Bool condition, Helpers::Void action) {
    boolFunc = std::move(condition);
    voidFunc = std::move(action);
    autoDestroy = true;
    isActivating = true;
    if (!boolFunc) Log::Line("Can't find condition in " + Helpers::Describe(this));
}

void AutoChecker::Update() {
    // The flag is tested first, so a finished or cancelled watch no longer calls its condition.
    if (!isActivating || !boolFunc || !boolFunc()) return;
    if (voidFunc) voidFunc();
    // Without `autoDestroy` the component stays, and this flag alone keeps the action from running
    // again next frame.
    isActivating = false;
    if (autoDestroy && gameObject) gameObject->scene()->Destroy(this);
}

AutoChecker* AutoCheckers::AutoCheck(GameObject* gameobject, Helpers::Bool condition,
                                     Helpers::Void function) {
    if (!gameobject) {
        Log::Line("Can't find game object for AutoCheck");
        return nullptr;
    }
    AutoChecker* checker = gameobject->AddComponent<AutoChecker>();
    checker->SetAttributes(std::move(condition), std::move(function));
    return checker;
}

void AutoCheckers::Destroy(Ref<AutoChecker> checker) {
    AutoChecker* c = checker.get();
    if (!c || !c->gameObject) return;
    c->isActivating = false;  // cancelled now, though the component goes at the end of the frame
    c->gameObject->scene()->Destroy(c);
}
