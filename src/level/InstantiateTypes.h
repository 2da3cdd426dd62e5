#pragma once

#include "level/InstantiateTypeSingle.h"

// A ring of `directions` shots around each spawn point, `distance` out, each aimed outwards. The step is
// 360 integer-divided by directions (7 directions leave a gap). Starts at initAngle, turned by the spawn
// point's rotation with followInitialTransformDirection. Nothing for directions <= 0.
class InstantiateTypeCircle : public InstantiateTypeSingle {
public:
    int directions = 8;
    float distance = 0;
    bool followInitialTransformDirection = false;

    void Spawn() override;
};

// A fan of `rays` shots from each spawn point, `angleBetweenRays` degrees apart and centred on the aim
// (the point's rotation plus initAngle). Nothing for rays <= 0.
class InstantiateTypeMultirays : public InstantiateTypeSingle {
public:
    int rays = 2;
    float angleBetweenRays = 10;

    void Spawn() override;
};

// `rays` parallel shots side by side across each spawn point's aim, `distanceBetweenRays` apart and
// centred on the point; all aimed along the point's rotation (initAngle is not used). With spawnFXEachRay
// every ray gets its own muzzle effect. Nothing for rays <= 0.
class InstantiateTypeParallelrays : public InstantiateTypeSingle {
public:
    int rays = 2;
    float distanceBetweenRays = 0.3f;
    bool spawnFXEachRay = false;

    void Spawn() override;
    void SpawnFXInTransform(Transform* spawnPoint) override;

    // World position of ray k of a spawn point at `position` aimed at `aim` degrees.
    Vector3 RayPosition(Vector3 position, float aim, int k) const;
};
