/*
 * Keeps the interface's screens in a grid and can slide the whole grid so that a chosen screen
 * sits in the middle. The static helpers find the canvas through the current scene and give null
 * when there is none.
 */
#include "core/MasterCanvasInstance.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Helpers.h"

void MasterCanvasInstance::Awake() {
    _instance = this;
}

void MasterCanvasInstance::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a newer canvas keeps its place.
    if (_instance == this) _instance = nullptr;
}

MasterCanvasInstance* MasterCanvasInstance::Instance() {
    Scene* s = Scene::current();
    return s ? s->FindObjectOfType<MasterCanvasInstance>() : nullptr;
}

RectTransform* MasterCanvasInstance::Rect() {
    MasterCanvasInstance* m = Instance();
    return m ? m->rect : nullptr;
}

void MasterCanvasInstance::ManualCenter(Transform* t) {
    if (t) t->SetPosition({0, 0, 90});
}

void MasterCanvasInstance::Reset() {
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i])
            screens[i]->transform->SetPosition(
                {distanceWidth * float(i % 3), -distanceHeight * float(i / 3), 90});
}

void MasterCanvasInstance::AutoCenter(RectTransform* t) {
    if (!t || t == currentTransform) return;
    if (std::find(screens.begin(), screens.end(), t) == screens.end()) return;
    currentTransform = t;
    Reset();
    // Read after Reset, which has just moved the screen: index 4 sits at (25.5, -15), so all shift
    // by (-25.5, 15).
    Vector3 c = t->transform->position();
    for (RectTransform* s : screens)
        if (s) s->transform->SetPosition(s->transform->position() - Vector3{c.x, c.y, 0});
    t->transform->localScale = {1, 1, 1};
    Helpers::Zero(t);
}

void MasterCanvasInstance::SetAuto(bool flag) {
    // Forgetting the current screen lets AutoCenter lay out the same one again.
    currentTransform = nullptr;
    autoLayout = flag;
}
