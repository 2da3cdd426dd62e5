#pragma once

#include <vector>

#include "enemies/EnemyController.h"
#include "level/LevelController.h"
#include "level/LevelUtility.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Health;
class Scene;

// Stand-ins for enemies where the real ones are not wanted: the tank scene and the benchmarks.

// Answers the tank's homing weapons and nearest-target aim from a list of targets (ground units are
// not told apart).
class TargetListFinder : public LevelUtility {
public:
    std::vector<Ref<GameObject>> targets;

    Transform* FindNearestCanDamageEnemyButTankTransform(Vector3 from) override {
        return Nearest(from, nullptr);
    }
    Transform* FindNearestDifferentCanDamageEnemyTransform(Vector3 from, Transform* current) override {
        return Nearest(from, current);
    }
    Transform* FindRandomDifferentCanDamageEnemyTransform(Transform* current) override;

private:
    Transform* Nearest(Vector3 from, Transform* except) const;
};

// A level that sends no waves: the tank plays against the drones alone.
class TargetRangeLevel : public LevelController {
public:
    void PlayerAction_FromPlayerController() override {}
};

// A target drone that sways about its home and never dies: its health is refilled every frame.
class TargetDrone : public NormalEnemyController {
public:
    Vector3 home;
    float phase = 0;
    Ref<Health> health;
    void Update() override;
};

// A drone tagged "Enemy" with a trigger box and a damage system, listed in `finder`.
TargetDrone* AddTargetDrone(Scene& scene, TargetListFinder& finder, Vector3 at, float phase);
