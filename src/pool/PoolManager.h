#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "pool/PoolQueue.h"
#include "toolkit/Rotation.h"

class Countdown;
class GameObject;

// The scene's one object pool. Short-lived objects (bullets, enemies, effects, floating texts) are parked
// here, inactive, instead of being destroyed, and handed out again for the next request of the same
// template. Pools are keyed by template name; a returned object finds its pool from its own name with
// "(Clone)" cut off. The pool owns every parked object (children of the queue holders, which are its own
// children); a handed-out object belongs to the scene under the parent it was given until it returns.
class PoolManager : public MyBehaviour {
public:
    using PoolQueueInitInfo = ::PoolQueueInitInfo;
    using PoolQueue = ::PoolQueue;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using PoolDictionary = std::unordered_map<std::string, PoolQueue, NameHash, std::equal_to<>>;

    // The live pool manager, set at creation; every static operation acts on it.
    static inline PoolManager* instance = nullptr;

    // Templates to create in advance, in order (scene data). Names must be unique: a repeated name is
    // logged and skipped.
    std::vector<PoolQueueInitInfo> queueInitInfos;
    // One queue per pool name. Exists from creation, so takes before the first frame work.
    PoolDictionary poolDictionary;
    bool showDebug = false;
    // Set once every queue of queueInitInfos holds its initial size.
    bool initCompleted = false;

    // Clones made in advance per frame, all of one template.
    static constexpr int kClonesPerFrame = 5;
    // Where returned objects are parked (world).
    static constexpr Vector3 kParkPosition{0, -10, 0};

    // Takes a parked object of `prefab`'s pool (or clones one when none is parked), activates it, places
    // it at world `position` with world `rotation`, parents it under `parent` (none: scene root) and sends
    // it the hand-out notice. Answers the object (the scene owns it until it is returned), or none when
    // the template is empty or no pool manager exists (both logged).
    static GameObject* PoolInstantiate(const Prefab& prefab, Vector3 position, Rotation rotation,
                                       Transform* parent);
    // `rotationZ` in degrees.
    static GameObject* PoolInstantiate(const Prefab& prefab, Vector3 position, float rotationZ,
                                       Transform* parent);
    static GameObject* PoolInstantiate(const Prefab& prefab, Vector3 position, Transform* parent);
    static GameObject* PoolInstantiate(const Prefab& prefab, Transform* parent);

    // Returns `object` to its pool now: deactivated, parked at (0, -10, 0) under its queue holder, queued
    // once. None or an object already being destroyed is logged and left alone.
    static void PoolDestroy(Ref<GameObject> object);
    // Returns `object` after `time` scaled seconds through a timer kept in the caller-owned `countdown`
    // slot. When the slot already holds a timer, that timer restarts with the duration it was made with
    // (`time` is not re-applied); otherwise a kept (not self-removing) timer is made on `object`.
    static void PoolDestroy(Ref<GameObject> object, float time, Ref<Countdown>& countdown);

    // The pool name of an object: its name up to the first "(Clone)", or the whole name.
    static std::string_view PoolNameOf(std::string_view objectName);

    // Makes parked clones of `prefab` until its pool holds `count` objects, parked and handed out together,
    // so that play takes them without cloning. Clones now, in one go: for a level's start.
    void Warm(const Prefab& prefab, int count);
    // Starts measuring, for every pool, the most objects handed out at once (from the number out now).
    void ResetPeaks();
    // Per pool name, the most objects handed out at once since ResetPeaks, in name order; pools that
    // handed nothing out are left out.
    std::vector<std::pair<std::string, int>> Peaks() const;

    // The queue of a pool name, or none.
    PoolQueue* FindQueue(std::string_view name);
    // Objects parked in a pool (0 for an unknown pool).
    int ParkedCount(std::string_view name);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    PoolQueue& QueueOf(std::string_view name);
    Transform* HolderOf(PoolQueue& queue, std::string_view name);
    GameObject* Take(const Prefab& prefab, Vector3 position, Vector3 euler, Transform* parent);
    // Clones `prefab` under its queue's holder and parks it, as made in advance.
    bool MakeParked(const Prefab& prefab, PoolQueue& queue);
    static void CountOut(PoolQueue& queue);
    void Return(GameObject* object);
    // Validates and creates the queues of init entries added since the last call.
    void PrepareInitInfos();
    void CreateInAdvance();
    void PostDebugLines();

    bool IsParked(const GameObject* object) const;
    void MarkParked(const GameObject* object, bool parked);

    // Per init entry: whether it was rejected (empty template or repeated name).
    std::vector<char> initSkipped_;
    // Generation of the object parked in each object slot (0: none), so a return finds a duplicate in
    // constant time instead of walking the queue.
    std::vector<uint32_t> parkedGeneration_;
};
