#include "platform/Object.h"

Object::Object() {
    if (!slots_) {
        slots_ = new std::vector<Slot>(1);  // slot 0 is never used
        freeSlots_ = new std::vector<uint32_t>;
    }
    auto& slots = *slots_;
    auto& free = *freeSlots_;
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = uint32_t(slots.size());
        slots.push_back({});
    }
    slots[slot_].object = this;
    generation_ = slots[slot_].generation;
    slots[slot_].life = 0;
}

void Object::NewLife(const Object& root) {
    if (++life_ == 0) life_ = 1;  // life 0 is before the first, never started again
    (*slots_)[slot_].life = life_;
    lifeRoot_ = root.slot_;
}

Object::~Object() {
    auto& s = (*slots_)[slot_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // generation 0 means "no target"
    freeSlots_->push_back(slot_);
}
