/*
 * Lays out ring, fan and parallel-row volleys. Each Spawn() override visits the live spawn points,
 * works out a position and an angle for every shot and hands both to SpawnPrefab(), while the
 * timing stays with the base class.
 */
#include "level/InstantiateTypes.h"

#include <cmath>

#include "platform/Math.h"

namespace {
// Offset of member k from the centre of a row of n members: k - (n - 1) / 2, so the row is centred.
float CentredIndex(int k, int n) {
    // Three members get -1, 0 and 1; two get -0.5 and 0.5, with none on the centre line.
    return float(k) - float(n - 1) * 0.5f;
}
}  // namespace

void InstantiateTypeCircle::Spawn() {
    if (directions <= 0) return;
    // Whole degrees: 8 directions give a step of 45, and 7 give 51, so the last shot sits at 306
    // from the base.
    int step = 360 / directions;
    ForEachSpawnPoint([this, step](Transform& point) {
        Vector3 p = point.position();
        float base = initAngle + (followInitialTransformDirection ? AimOf(point) : 0.f);
        for (int k = 0; k < directions; ++k) {
            float a = base + float(k * step);
            float rad = a * Mathf::Deg2Rad;
            SpawnPrefab(p + Vector3{std::cos(rad), std::sin(rad), 0} * distance, a);
        }
    });
}

void InstantiateTypeMultirays::Spawn() {
    if (rays <= 0) return;
    ForEachSpawnPoint([this](Transform& point) {
        float aim = AimOf(point) + initAngle;
        for (int k = 0; k < rays; ++k)
            SpawnPrefab(point.position(), angleBetweenRays * CentredIndex(k, rays) + aim);
    });
}

Vector3 InstantiateTypeParallelrays::RayPosition(Vector3 position, float aim, int k) const {
    float rad = aim * Mathf::Deg2Rad;
    // Unit vector a quarter turn left of the aim. At aim 0 it is (0, 1), so two rays 0.3 apart
    // start at y -0.15 and +0.15.
    Vector3 normal{-std::sin(rad), std::cos(rad), 0};
    return position + normal * (distanceBetweenRays * CentredIndex(k, rays));
}

void InstantiateTypeParallelrays::Spawn() {
    if (rays <= 0) return;
    ForEachSpawnPoint([this](Transform& point) {
        float aim = AimOf(point);
        for (int k = 0; k < rays; ++k) SpawnPrefab(RayPosition(point.position(), aim, k), aim);
    });
}

void InstantiateTypeParallelrays::SpawnFXInTransform(Transform* spawnPoint) {
    if (!spawnPoint) return;
    if (!spawnFXEachRay) {
        InstantiateTypeSingle::SpawnFXInTransform(spawnPoint);
        return;
    }
    Vector3 p = spawnPoint->position();
    float aim = AimOf(*spawnPoint);
    // Using the same RayPosition() as Spawn() puts each effect where its shot starts.
    for (int k = 0; k < rays; ++k) PlaceSpawnFX(RayPosition(p, aim, k));
}
