/*
 * Takes an object out of play by one of two routes, pool or permanent destruction, and lets a
 * trail outlive it on either. For a pooled object with a trail the work is split: DoDestroy hands
 * the object to the trail controller and hides it, and PoolDestroyFromTrail completes the return
 * later. The isDestroyed flag ties the steps together: DoDestroy sets it, PoolDestroyFromTrail
 * requires it and Reactivate clears it.
 */
#include "components/DestroySystem.h"

#include <string>

#include "audio/LoopingSound.h"
#include "core/BaseGameController.h"
#include "fx/TrailFXController.h"
#include "fx/TrailRendererController.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/LineRenderer.h"
#include "pool/PoolManager.h"
#include "toolkit/Helpers.h"

GameObject* DestroySystem::MainObject() const {
    GameObject* g = mainObject.get();
    return g ? g : gameObject;
}

bool DestroySystem::HasTrail() const {
    return switchToTrailRenderer ? bool(trailRendererController) : bool(trailFXController);
}

void DestroySystem::DoDestroy() {
    if (isDestroyed) {
        Log::Line("isDestroyed but still call DoDestroy " + Helpers::GoInfo(this));
        return;
    }
    if (ListSystem* list = listSystem.get()) list->RemoveList();
    if (LoopingSound* sound = loopingSound.get()) sound->Stop();
    // Set before any trail is handed over, because PoolDestroyFromTrail refuses an object whose
    // flag is clear.
    isDestroyed = true;

    GameObject* main = MainObject();
    if (poolDestroy) {
        if (LineRenderer* line = lineRenderer.get()) line->SetEnabled(false);
        if (!HasTrail()) {
            PoolManager::PoolDestroy(main);
            return;
        }
        // The trail detaches and fades where it is; the object waits, hidden, until it has faded.
        if (switchToTrailRenderer)
            trailRendererController->MoveToTrailFXParentAndSendPoolDestroy(this);
        else
            trailFXController->MoveToTrailFXParentAndSendPoolDestroy(this);
        main->SetActive(false);
        // Without a game controller or holder the object keeps its present parent; it is hidden
        // either way.
        BaseGameController* game = BaseGameController::instance;
        if (Transform* holder = game ? game->trailFxParent : nullptr)
            main->transform->SetParent(holder, true);
        else
            Log::Line("Can't find trailFxParent for " + Helpers::GoInfo(this));
        return;
    }
    // On the permanent route the trail is moved out before its object is destroyed, and a link the
    // switch does not select is ignored.
    if (switchToTrailRenderer) {
        if (TrailRendererController* trail = trailRendererController.get())
            trail->MoveToTrailFXParentAndDestroy();
    } else if (TrailFXController* trail = trailFXController.get()) {
        trail->MoveToTrailFXParentAndDestroy();
    }
    main->scene()->Destroy(main);
}

bool DestroySystem::PoolDestroyFromTrail() {
    // A trail that faded after its object was already returned (and perhaps handed out again) by some
    // other path must not send the live object back.
    if (!isDestroyed) {
        Log::Line("PoolDestroyFromTrail on a live object, ignored " + Helpers::GoInfo(this));
        return false;
    }
    // The flag stays set while the object is in the pool, until Reactivate.
    PoolManager::PoolDestroy(MainObject());
    return true;
}

void DestroySystem::Reactivate() {
    isDestroyed = false;
    if (!switchToTrailRenderer) return;
    if (TrailRendererController* trail = trailRendererController.get()) trail->ReEnable();
}
