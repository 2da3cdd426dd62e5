/*
 * Keeps parked objects in a circular buffer: head_ is the oldest entry, and entry i sits at (head_
 * + i) modulo the ring's size. Enqueue writes behind the newest entry and Dequeue advances head_.
 */
#include "pool/PoolQueue.h"

void ParkedQueue::Enqueue(GameObject* object) {
    int capacity = int(ring_.size());
    if (count_ == capacity) {
        // Unroll the ring into a larger one, oldest first.
        std::vector<Ref<GameObject>> grown(size_t(capacity > 0 ? capacity * 2 : 8));
        // With capacity 8 and head_ 3, entry 0 comes from slot 3 and entry 5 from slot 0.
        for (int i = 0; i < count_; ++i) grown[size_t(i)] = ring_[size_t((head_ + i) % capacity)];
        ring_.swap(grown);
        head_ = 0;
        capacity = int(ring_.size());
    }
    ring_[size_t((head_ + count_) % capacity)] = Ref<GameObject>(object);
    ++count_;
}

GameObject* ParkedQueue::Dequeue() {
    // Also keeps the modulo below from dividing by zero on a ring never filled.
    if (count_ == 0) return nullptr;
    Ref<GameObject>& slot = ring_[size_t(head_)];
    GameObject* object = slot.get();
    slot.reset();
    head_ = (head_ + 1) % int(ring_.size());
    --count_;
    return object;
}

GameObject* ParkedQueue::At(int i) const {
    if (i < 0 || i >= count_) return nullptr;
    return ring_[size_t((head_ + i) % int(ring_.size()))].get();
}

bool ParkedQueue::Contains(const GameObject* object) const {
    if (!object) return false;
    for (int i = 0; i < count_; ++i)
        if (At(i) == object) return true;
    return false;
}
