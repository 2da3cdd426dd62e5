#pragma once

#include "components/ListSystem.h"
#include "components/MissingLink.h"
#include "core/MyBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class LineRenderer;
class LoopingSound;
class TrailFXController;
class TrailRendererController;

// Removes an object at the end of its death: back to the pool or destroyed for good, optionally leaving
// its trail behind to fade. `isDestroyed` is set from the first DoDestroy() until Reactivate() re-arms
// the object on its next hand-out; a second DoDestroy() in between is logged and ignored.
class DestroySystem : public MyBehaviour {
public:
    bool poolDestroy = false;        // back to the pool (true) or destroyed for good (false)
    Ref<GameObject> mainObject;      // the object removed; empty means the object carrying this component
    Ref<LoopingSound> loopingSound;  // optional: stopped on destruction
    Ref<LineRenderer> lineRenderer;  // optional: hidden on pool destruction
    Ref<ListSystem> listSystem;      // optional: unregistered on destruction
    Ref<TrailFXController> trailFXController;              // optional particle trail left behind
    Ref<TrailRendererController> trailRendererController;  // optional line trail left behind
    // Which trail link is used: the renderer trail when set, the particle trail when clear.
    bool switchToTrailRenderer = false;
    bool isDestroyed = false;

    bool IsDestroyed() const { return isDestroyed; }
    void DoDestroy();
    // Called by a trail controller once the trail left behind has faded: the object goes to its pool.
    // False (logged, nothing done) when the object is live again, returned and handed out meanwhile.
    bool PoolDestroyFromTrail();
    // Re-arms the object on every hand-out (and re-enables a renderer trail).
    void Reactivate();

    // `mainObject`, or the own object when it was never set.
    GameObject* MainObject() const;

private:
    bool HasTrail() const;
};
