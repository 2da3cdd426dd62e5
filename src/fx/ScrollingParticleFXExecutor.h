#pragma once

#include "components/BaseExecutor.h"
#include "components/MissingLink.h"
#include "components/PositionExecutor.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Template.h"

class BaseScrollerControllerGetter;
class GameObject;

// Places `fxPrefab` like ParticleFXExecutor at the executor's own position + `extraTranslate`, then
// hands the effect to the scroller that `scrollerGetter` returns, so it rides along with that layer
// (dust left on the ground passes by with the ground). Without a template it logs its name and
// " no fxprefab (ParticleFXExecutor)"; without a scroller the effect stays where it was placed.
class ScrollingParticleFXExecutor : public BaseExecutor {
public:
    bool poolInstantiate = true;
    Prefab fxPrefab;
    Ref<BaseScrollerControllerGetter> scrollerGetter;
    Vector3 extraTranslate;

    void Execute() override;
    GameObject* lastPlaced() const { return lastPlaced_.get(); }

private:
    MissingLink missingParent_, missingScroller_;
    Ref<GameObject> lastPlaced_;
};

// The same at a given world position, without an offset. Without a template it logs its name and
// " no fxprefab (ScrollingParticleFXPositionExecutor)".
class ScrollingParticleFXPositionExecutor : public BasePositionExecutor {
public:
    bool poolInstantiate = true;
    Prefab fxPrefab;
    Ref<BaseScrollerControllerGetter> scrollerGetter;

    void Execute(Vector3 position) override;
    GameObject* lastPlaced() const { return lastPlaced_.get(); }

private:
    MissingLink missingParent_, missingScroller_;
    Ref<GameObject> lastPlaced_;
};
