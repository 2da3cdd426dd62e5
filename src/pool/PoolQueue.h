#pragma once

#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "toolkit/TransformRef.h"

// One entry of the pool manager's list of templates to create in advance.
struct PoolQueueInitInfo {
    Prefab gameObject;     // the template
    int32_t initSize = 0;  // clones made in advance; 0 or less makes none
};

// First-in first-out ring of parked objects, oldest first. It only grows (doubling), so steady takes and
// returns never touch the heap. Entries are weak: an object destroyed while parked reads as none and is
// dropped when it reaches the front.
class ParkedQueue {
public:
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    void Enqueue(GameObject* object);
    // The oldest entry (none when it was destroyed meanwhile), removed from the ring. Empty ring: none.
    GameObject* Dequeue();
    // Entry `i` counted from the oldest; none for a destroyed one.
    GameObject* At(int i) const;
    // Whether `object` is one of the entries (a linear search).
    bool Contains(const GameObject* object) const;

private:
    std::vector<Ref<GameObject>> ring_;
    int head_ = 0;
    int count_ = 0;
};

// The pool of one name: the holder object the parked objects hang under, and the parked objects.
struct PoolQueue {
    TransformRef transform;  // empty object named as the pool, child of the pool manager
    ParkedQueue queue;
    int32_t created = 0;  // clones made in advance for this pool (on-demand clones not counted)
    int32_t cloned = 0;   // clones made on demand, when a take found nothing parked
    int32_t out = 0;      // objects handed out and not yet returned (alive in play)
    int32_t peakOut = 0;  // the most handed out at once since the peaks were last reset
};
