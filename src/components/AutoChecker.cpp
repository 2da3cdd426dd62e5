/*
 * Polls a condition once per frame and fires an action when it first holds. _AutoCheck attaches
 * the component and arms it through SetAttributes; Update then does the polling, and
 * `isActivating` is the switch that both Update and _Destroy turn off.
 */
#include "components/AutoChecker.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void AutoChecker::SetAttributes(_F::Bool condition, _F::Void action) {
    boolFunc = std::move(condition);
    voidFunc = std::move(action);
    autoDestroy = true;
    isActivating = true;
    if (!boolFunc) Log::Line("Can't find condition in " + _F::Describe(this));
}

void AutoChecker::Update() {
    // Tested left to right, so a stopped watch never evaluates its condition and an empty one is
    // never called.
    if (!isActivating || !boolFunc || !boolFunc()) return;
    if (voidFunc) voidFunc();
    isActivating = false;
    if (autoDestroy && gameObject) gameObject->scene()->Destroy(this);
}

AutoChecker* _AutoChecker::_AutoCheck(GameObject* gameobject, _F::Bool _Condition, _F::Void _Function) {
    if (!gameobject) {
        Log::Line("Can't find game object for _AutoCheck");
        return nullptr;
    }
    AutoChecker* checker = gameobject->AddComponent<AutoChecker>();
    checker->SetAttributes(std::move(_Condition), std::move(_Function));
    return checker;
}

void _AutoChecker::_Destroy(Ref<AutoChecker> checker) {
    AutoChecker* c = checker.get();
    if (!c || !c->gameObject) return;
    c->isActivating = false;  // cancelled now, though the component goes at the end of the frame
    c->gameObject->scene()->Destroy(c);
}
