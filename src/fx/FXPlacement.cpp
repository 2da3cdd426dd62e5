/*
 * Finds the parent and the rotation for an effect, then hands it to the pool or makes a plain
 * clone. PlaceFX looks up the holder on each call and leaves the placing to PlaceFXUnder, passing
 * none when there is no holder.
 */
#include "fx/FXPlacement.h"

#include "components/MissingLink.h"
#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "pool/PoolManager.h"
#include "toolkit/Rotation.h"

GameObject* PlaceFX(const Prefab& fxPrefab, Vector3 position, bool pool, const Component* caller,
                    MissingLink& missing) {
    BaseGameController* game = BaseGameController::instance;
    Transform* parent = game ? game->fxParent : nullptr;
    if (parent)
        missing.Found();
    else
        missing.Report(caller, "fxParent");
    return PlaceFXUnder(fxPrefab, position, pool, parent);
}

GameObject* PlaceFXUnder(const Prefab& fxPrefab, Vector3 position, bool pool, Transform* parent) {
    // The template's own rotation comes from its prototype (built once, kept inactive).
    GameObject* prototype = fxPrefab.prototype();
    Rotation rotation = prototype ? Rotation::Of(*prototype->transform) : Rotation();
    if (pool) return PoolManager::PoolInstantiate(fxPrefab, position, rotation, parent);
    // The clone call takes just the z angle, so the whole rotation is applied afterwards, if a
    // clone was made.
    GameObject* g = Instantiate(fxPrefab, position, rotation.z(), parent);
    if (g) rotation.ApplyTo(*g->transform);
    return g;
}
