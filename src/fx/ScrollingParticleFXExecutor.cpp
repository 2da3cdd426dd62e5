/*
 * Places an effect and attaches it to a scrolling layer, either at the executor's own position
 * plus an offset or at a given position. Both executors check their template, then share
 * PlaceRiding, and keep what it returns as the last placed effect.
 */
#include "fx/ScrollingParticleFXExecutor.h"

#include "backgrounds/ScrollerController.h"
#include "backgrounds/ScrollerControllerGetter.h"
#include "fx/FXPlacement.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {
// Places the effect and registers it as a rider of the getter's scroller.
GameObject* PlaceRiding(const Prefab& fxPrefab, Vector3 at, bool pool, BaseScrollerControllerGetter* getter,
                        const Component* caller, MissingLink& missingParent, MissingLink& missingScroller) {
    GameObject* fx = PlaceFX(fxPrefab, at, pool, caller, missingParent);
    // With nothing placed there is nothing to attach, so the scroller link is neither looked up
    // nor reported.
    if (!fx) return nullptr;
    // A missing getter and a getter that returns no scroller are handled alike.
    if (ScrollerController* scroller = getter ? getter->Get() : nullptr) {
        missingScroller.Found();
        scroller->AddTransform(fx->transform);
    } else {
        missingScroller.Report(caller, "scroller");
    }
    return fx;
}
}  // namespace

void ScrollingParticleFXExecutor::Execute() {
    lastPlaced_.reset();
    if (!fxPrefab) {
        Log::Line(name() + " no fxprefab (ParticleFXExecutor)");
        return;
    }
    lastPlaced_ = PlaceRiding(fxPrefab, transform->position() + extraTranslate, poolInstantiate,
                              scrollerGetter.get(), this, missingParent_, missingScroller_);
}

void ScrollingParticleFXPositionExecutor::Execute(Vector3 position) {
    lastPlaced_.reset();
    if (!fxPrefab) {
        Log::Line(name() + " no fxprefab (ScrollingParticleFXPositionExecutor)");
        return;
    }
    lastPlaced_ = PlaceRiding(fxPrefab, position, poolInstantiate, scrollerGetter.get(), this, missingParent_,
                              missingScroller_);
}
