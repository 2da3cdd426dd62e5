/*
 * Schedules volleys and fires them. StartSpawn() either shoots at once or puts the wind-up into
 * bulletsSpawning, and Update() counts the entries down. Shoot() runs the executor, places the
 * muzzle effects and calls the virtual Spawn(), whose shots pass through SpawnPrefab() to the
 * instantiator. Several volleys can wind up at the same time, each with its own counter.
 */
#include "level/InstantiateTypeSingle.h"

#include "fx/FXPlacement.h"
#include "level/Instantiator.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "toolkit/Rotation.h"

void InstantiateTypeSingle::Awake() {
    // Room for several wound-up volleys, so scheduling never allocates while playing.
    bulletsSpawning.reserve(8);
    ownPoint_.assign(1, TransformRef(transform));
}

const std::vector<TransformRef>& InstantiateTypeSingle::SpawnPoints() {
    if (!spawnTransforms.empty()) return spawnTransforms;
    // Covers a call that comes before Awake() has filled the list.
    if (ownPoint_.empty()) ownPoint_.assign(1, TransformRef(transform));
    return ownPoint_;
}

float InstantiateTypeSingle::AimOf(const Transform& spawnPoint) const {
    return dontFollowSpawnRotation ? 0.f : spawnPoint.rotationZ();
}

void InstantiateTypeSingle::StartSpawn() {
    if (BaseExecutor* e = preDelayExecute.get()) e->Execute();
    // Without a wind-up the volley fires at once, whatever order the components tick in.
    if (delayShoot <= 0) {
        Shoot();
        return;
    }
    bulletsSpawning.push_back(delayShoot);
}

void InstantiateTypeSingle::DeactivateFromSpawnerController() {
    // Tested before the clear, so the cancel executor runs only if a volley was pending, and once
    // however many there were.
    if (!bulletsSpawning.empty())
        if (BaseExecutor* e = cancelShootExecute.get()) e->Execute();
    bulletsSpawning.clear();
}

void InstantiateTypeSingle::Update() {
    if (bulletsSpawning.empty()) return;
    float dt = Time::deltaTime();
    for (float& t : bulletsSpawning) t -= dt;
    // Only the volleys present now are examined: one an executor schedules while firing waits for the
    // next frame, and a cancel while firing empties the list and ends the loop.
    size_t toExamine = bulletsSpawning.size(), i = 0;
    while (toExamine-- > 0 && i < bulletsSpawning.size()) {
        if (bulletsSpawning[i] > 0) {
            ++i;
            continue;
        }
        // Erased before Shoot(), because executors may change the list while firing. The next
        // entry moves into slot i, so i doesn't advance. Example: 0.1 and 0.3 with dt 0.2 become
        // -0.1 and 0.1; the first fires, and the second, now at index 0, is kept.
        bulletsSpawning.erase(bulletsSpawning.begin() + long(i));
        Shoot();
    }
}

void InstantiateTypeSingle::Shoot() {
    if (BaseExecutor* e = preShootExecute.get()) e->Execute();
    SpawnFX();
    Spawn();
}

void InstantiateTypeSingle::Spawn() {
    ForEachSpawnPoint([this](Transform& point) {
        // An aim of 90 with initAngle 15 fires at 105; a custom angle replaces the whole sum,
        // initAngle included.
        SpawnPrefab(point.position(), _customAngle ? customAngle.value() : AimOf(point) + initAngle);
    });
}

void InstantiateTypeSingle::SpawnPrefab(Vector3 position, float angle) {
    Instantiator* i = instantiator.get();
    if (!i) {
        missingInstantiator_.Report(this, "instantiator");
        return;
    }
    missingInstantiator_.Found();
    i->InstantiatePrefab(position, Rotation::AboutZ(angle));
}

void InstantiateTypeSingle::SpawnFX() {
    if (!spawnFXPrefab) return;
    for (const TransformRef& ref : SpawnPoints()) {
        Transform* point = ref.get();
        if (!point) continue;
        SpawnFXInTransform(point);
        // Reached only after a live point, so destroyed points at the front of the list don't use
        // up the single effect.
        if (!spawnFXEachTransform) break;
    }
}

void InstantiateTypeSingle::SpawnFXInTransform(Transform* spawnPoint) {
    if (spawnPoint) PlaceSpawnFX(spawnPoint->position());
}

void InstantiateTypeSingle::PlaceSpawnFX(Vector3 position) {
    if (spawnFXInThisTransform) {
        PlaceFXUnder(spawnFXPrefab, position, poolInstantiate, transform);
        return;
    }
    PlaceFX(spawnFXPrefab, position, poolInstantiate, this, missingFxParent_);
}
