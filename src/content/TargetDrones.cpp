/*
 * Supplies drones that take hits but outlast them, and picks targets among them for homing
 * weapons. AddTargetDrone builds a drone and enters it in the finder's list; the searches then
 * read that list and pass over entries that are gone or inactive. Each drone's Update moves it and
 * restores its health.
 */
#include "content/TargetDrones.h"

#include <cmath>

#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// Draws at random instead of collecting candidates, so it can answer null although another target
// exists. With two active drones, one of them `current`, there are four draws, and all four may
// hit `current`. An empty list gives no draws and null.
Transform* TargetListFinder::FindRandomDifferentCanDamageEnemyTransform(Transform* current) {
    int n = int(targets.size());
    for (int tries = 0; tries < 2 * n; ++tries) {
        GameObject* g = targets[size_t(Random::Range(0, n))].get();
        if (g && g->activeInHierarchy() && g->transform != current) return g->transform;
    }
    return nullptr;
}

// Null when no active target besides `except` is left. The strict comparison keeps the earlier
// list entry on a tie.
Transform* TargetListFinder::Nearest(Vector3 from, Transform* except) const {
    Transform* best = nullptr;
    float bestDistance = 1e9f;
    for (const Ref<GameObject>& r : targets) {
        GameObject* g = r.get();
        if (!g || !g->activeInHierarchy() || g->transform == except) continue;
        float d = (g->transform->position() - from).magnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = g->transform;
        }
    }
    return best;
}

void TargetDrone::Update() {
    float t = Time::time() + phase;
    // Set from `home` and the clock, not added to the last position, so the sway cannot drift. It
    // reaches 2.2 units sideways in about 12.6 seconds a cycle and 0.6 up and down in about 4.8;
    // `phase` shifts drones apart in seconds.
    transform->SetPosition(home + Vector3{2.2f * std::sin(0.5f * t), 0.6f * std::sin(1.3f * t), 0});
    if (Health* h = health.get()) h->health = 1e9f;
}

TargetDrone* AddTargetDrone(Scene& scene, TargetListFinder& finder, Vector3 at, float phase) {
    GameObject* g = scene.CreateGameObject("Drone");
    g->tag = "Enemy";
    g->transform->localPosition = at;
    g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1.1f, 0.6f};
    auto* picture = g->AddComponent<SpriteRenderer>();
    picture->SetSprite("enemies/plane_small");
    picture->sortingOrder = 5;
    auto* health = g->AddComponent<Health>();
    health->health = 1e9f;
    auto* damage = g->AddComponent<TakeDamageSystem>();
    damage->healthComponent = health;
    auto* drone = g->AddComponent<TargetDrone>();
    drone->takeDamageSystem = damage;
    // Update places the drone around `home`, so without this it would leave `at` on its first
    // frame.
    drone->home = at;
    drone->phase = phase;
    drone->health = health;
    finder.targets.push_back(g);
    return drone;
}
