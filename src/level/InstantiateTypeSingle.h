#pragma once

#include <vector>

#include "components/BaseExecutor.h"
#include "components/MissingLink.h"
#include "components/ValueHolders.h"
#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "toolkit/TransformRef.h"

class Instantiator;

// The shot pattern: lays out one volley at the spawn points and fires it through `instantiator`. A volley
// is first scheduled (StartSpawn) and fires after the wind-up `delayShoot`, with the muzzle effect just
// before. The plain pattern fires one shot per spawn point; subclasses override Spawn() for other layouts.
// Angles are degrees about z, 0 along +x.
class InstantiateTypeSingle : public MyBehaviour {
public:
    Ref<Instantiator> instantiator;
    // The spawn points (muzzles); empty means this object's own transform. Destroyed points are skipped.
    std::vector<TransformRef> spawnTransforms;
    // Aim as if every spawn point had rotation 0.
    bool dontFollowSpawnRotation = false;
    // Run when a volley is scheduled.
    Ref<BaseExecutor> preDelayExecute;
    // Wind-up between scheduling a volley and firing it (seconds). 0 fires at once.
    float delayShoot = 0;
    // Run just before a scheduled volley fires.
    Ref<BaseExecutor> preShootExecute;
    // Run once when scheduled volleys are cancelled.
    Ref<BaseExecutor> cancelShootExecute;
    // Aim every single shot at customAngle instead of the spawn point's rotation.
    bool _customAngle = false;
    MyFloat customAngle;
    // Muzzle effects come from the pool, else are cloned.
    bool poolInstantiate = true;
    Prefab spawnFXPrefab;
    // One muzzle effect per spawn point, else only at the first.
    bool spawnFXEachTransform = false;
    // Muzzle effects become children of this object, else of the game controller's fxParent.
    bool spawnFXInThisTransform = false;
    // Scheduled volleys: seconds left until each fires.
    std::vector<float> bulletsSpawning;
    // Added to every shot's angle (degrees; written by curved sequences).
    float initAngle = 0;

    // Lays out and fires one volley now.
    virtual void Spawn();
    // Places the muzzle effects of one volley.
    virtual void SpawnFX();
    // Places the muzzle effect of one spawn point.
    virtual void SpawnFXInTransform(Transform* spawnPoint);

    // Schedules one volley (runs preDelayExecute first).
    void StartSpawn();
    // Cancels the scheduled volleys; cancelShootExecute runs when there were any.
    void DeactivateFromSpawnerController();
    // Creates one shot at world `position` aimed at `angle` degrees through the instantiator.
    void SpawnPrefab(Vector3 position, float angle);

    void Awake() override;
    void Update() override;

protected:
    // The spawn points in use: spawnTransforms, or this object's transform when the list is empty.
    // Entries may be none (a destroyed point); callers skip them.
    const std::vector<TransformRef>& SpawnPoints();
    // Calls `shoot(point)` for every live spawn point, in list order.
    template <class F>
    void ForEachSpawnPoint(F&& shoot) {
        for (const TransformRef& ref : SpawnPoints())
            if (Transform* point = ref.get()) shoot(*point);
    }
    // The aim of a spawn point: its world z angle, 0 with dontFollowSpawnRotation.
    float AimOf(const Transform& spawnPoint) const;
    // Places one muzzle effect at `position`.
    void PlaceSpawnFX(Vector3 position);

private:
    void Shoot();

    std::vector<TransformRef> ownPoint_;
    MissingLink missingInstantiator_, missingFxParent_;
};
