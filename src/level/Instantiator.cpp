/*
 * Turns one request for a shot into a scene object: it resolves the parent, takes the object from
 * the pool or clones it, runs its start component with the owner, then sets and scales its
 * velocity. The order matters, because the scale multiplies whatever velocity the earlier steps
 * left on the body.
 */
#include "level/Instantiator.h"

#include <cmath>

#include "components/StartExecution.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "pool/PoolManager.h"

Transform* Instantiator::Parent() {
    if (!getByAGetter) return parentTransform.get();
    if (BaseTransformGetter* getter = parentTransformGetter.get()) {
        missingGetter_.Found();
        return getter->Get();
    }
    missingGetter_.Report(this, "parentTransformGetter");
    return nullptr;
}

GameObject* Instantiator::InstantiatePrefab(Vector3 position, Rotation rotation) {
    if (!prefab) {
        missingPrefab_.Report(this, "prefab");
        return nullptr;
    }
    missingPrefab_.Found();
    Transform* parent = Parent();
    GameObject* shot = nullptr;
    if (poolInstantiate) {
        shot = PoolManager::PoolInstantiate(prefab, position, rotation, parent);
    } else {
        // The clone call receives only the z angle, so the full rotation is applied to the
        // transform afterwards.
        shot = Instantiate(prefab, position, rotation.z(), parent);
        if (shot) rotation.ApplyTo(*shot->transform);
    }
    if (!shot) return nullptr;
    if (auto* start = shot->GetComponent<BaseStartExecution>()) start->Execute(owner.get());
    if (sendVelocity)
        if (auto* body = shot->GetComponent<Rigidbody2D>()) {
            // The angle is turned into a unit direction: at 90 degrees a magnitude of 5 gives
            // about (0, 5).
            float a = shot->transform->rotationZ() * Mathf::Deg2Rad;
            float speed = sendVelocityMagnitude.value();
            body->SetVelocity(Vector2{std::cos(a), std::sin(a)} * speed);
        }
    if (speedScale != 1)
        if (auto* body = shot->GetComponent<Rigidbody2D>()) body->SetVelocity(body->velocity() * speedScale);
    return shot;
}
