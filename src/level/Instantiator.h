#pragma once

#include "components/BaseTransformGetter.h"
#include "components/MissingLink.h"
#include "components/ValueHolders.h"
#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "toolkit/Rotation.h"
#include "toolkit/TransformRef.h"

class GameObject;

// Creates each shot of a gun: from the pool or cloned, under a parent, handed its owner through its
// start-execution component and, optionally, launched along its rotation.
class Instantiator : public MyBehaviour {
public:
    // Take shots from the pool, else clone them.
    bool poolInstantiate = true;
    // The projectile or object created; none creates nothing (logged once).
    Prefab prefab;
    // Passed to the shot's BaseStartExecution as its owner (the tank, enemy or boss firing).
    Ref<GameObject> owner;
    // Give the shot a starting velocity of sendVelocityMagnitude along its rotation (read per shot).
    bool sendVelocity = false;
    MyFloat sendVelocityMagnitude;
    // The shot's velocity, once launched, is multiplied by this (a shot steered every step keeps its own
    // speed). Set by the level for normal enemies' guns (the level's enemyBulletSpeed).
    float speedScale = 1;
    // Take the parent from parentTransformGetter instead of parentTransform.
    bool getByAGetter = false;
    TransformRef parentTransform;
    Ref<BaseTransformGetter> parentTransformGetter;

    // Creates one shot at world `position` with world `rotation`. Answers the shot (owned by the scene,
    // valid for this frame), or none without a prefab.
    GameObject* InstantiatePrefab(Vector3 position, Rotation rotation);

private:
    Transform* Parent();

    MissingLink missingPrefab_, missingGetter_;
};
