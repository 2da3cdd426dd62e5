#pragma once

#include <cstdint>
#include <vector>

// Base of everything that lives in the scene (game objects and components). Each object holds a slot in
// a global table with a generation number, so that a Ref<T> can tell whether its target still exists.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t refSlot() const { return slot_; }
    uint32_t refGeneration() const { return generation_; }

    // The live object in a slot with the given generation, or nullptr once it is destroyed. Inline:
    // every Ref read goes through it.
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        const std::vector<Slot>* slots = slots_;
        if (!slots || slot >= slots->size()) return nullptr;
        const Slot& s = (*slots)[slot];
        return s.generation == generation ? s.object : nullptr;
    }

private:
    template <class U>
    friend class Ref;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Made on the first object and never freed, so that objects made during static initialisation or
    // destroyed at exit still find it.
    static inline std::vector<Slot>* slots_ = nullptr;
    static inline std::vector<uint32_t>* freeSlots_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A weak, generation-checked reference: reads as none once its target has been destroyed, the way a
// destroyed object compares equal to null. Cheap to copy; never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            slot_ = static_cast<const Object*>(p)->refSlot();
            generation_ = static_cast<const Object*>(p)->refGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // True when both name the same object (without looking it up: cheap in long lists).
    template <class U>
    bool SameTarget(const Ref<U>& o) const {
        return slot_ == o.slot_ && generation_ == o.generation_;
    }
    void reset() { slot_ = generation_ = 0; }

private:
    template <class U>
    friend class Ref;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};
