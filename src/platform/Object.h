#pragma once

#include <cstdint>
#include <vector>

// Base of everything that lives in the scene (game objects and components). Each object holds a slot in
// a global table with a generation number, so that a Ref<T> can tell whether its target still exists,
// and a life number, so that it can tell whether its target is still in the life it was taken in.
//
// Lives are for pooled objects, which are handed out, returned and handed out again without being
// destroyed: the pool starts a new life for every part of the object (its game objects and components)
// on every hand-out and every return (NewLife), and a Ref taken in one life reads as none in every later
// one. What the object holds of itself is not bound to a life: a Ref taken to a part of a pooled object
// while that object's own code runs (its hooks, its timers, its pool notices: see RunningAs), or before
// the pool first hands it out (while its template is built), follows the part through every life, so the
// parts go on reaching each other. Objects never pooled stay in life 0, which every Ref matches.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t refSlot() const { return slot_; }
    uint32_t refGeneration() const { return generation_; }
    // The life a Ref taken to this object now holds it to: none (0) before its first life and while its
    // own pooled object's code runs, else its current life.
    uint32_t LifeToTake() const { return life_ != 0 && lifeRoot_ != runningRoot_ ? life_ : 0; }

    // Ends the object's current life and starts the next one (never life 0 again): every Ref taken to it
    // in a life other than life 0 reads as none from now on. `root` is the pooled object it is part of.
    void NewLife(const Object& root);

    // While one lives, the code that runs is `self`'s (a component's hook, a pool notice): Refs taken to
    // parts of the pooled object that `self` is part of are not bound to a life. Scopes nest.
    class RunningAs {
    public:
        explicit RunningAs(const Object* self) : saved_(runningRoot_) {
            runningRoot_ = self ? self->lifeRoot_ : 0;
        }
        ~RunningAs() { runningRoot_ = saved_; }
        RunningAs(const RunningAs&) = delete;
        RunningAs& operator=(const RunningAs&) = delete;

    private:
        uint32_t saved_;
    };

    // The live object in a slot with the given generation, or nullptr once it is destroyed or, for a
    // `life` other than 0, once that life has ended. Inline: every Ref read goes through it.
    static Object* Resolve(uint32_t slot, uint32_t generation, uint32_t life) {
        const std::vector<Slot>* slots = slots_;
        if (!slots || slot >= slots->size()) return nullptr;
        const Slot& s = (*slots)[slot];
        return s.generation == generation && (life == 0 || s.life == life) ? s.object : nullptr;
    }

private:
    template <class U>
    friend class Ref;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        uint32_t life = 0;
    };
    // Made on the first object and never freed, so that objects made during static initialisation or
    // destroyed at exit still find it.
    static inline std::vector<Slot>* slots_ = nullptr;
    static inline std::vector<uint32_t>* freeSlots_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    uint32_t life_ = 0;      // mirrors the slot's, so that taking a Ref reads only the object
    uint32_t lifeRoot_ = 0;  // slot of the pooled object whose part this is, once it has had a life
    // lifeRoot_ of the code running now (0: code of nothing pooled). Per thread: workers of parallel
    // passes take Refs too.
    static inline thread_local uint32_t runningRoot_ = 0;
};

// A weak, generation-checked reference: reads as none once its target has been destroyed, the way a
// destroyed object compares equal to null, and once the life it was taken in has ended (a pooled target
// returned to its pool, see Object). Cheap to copy; never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            slot_ = static_cast<const Object*>(p)->refSlot();
            generation_ = static_cast<const Object*>(p)->refGeneration();
            life_ = static_cast<const Object*>(p)->LifeToTake();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot_, generation_, life_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // True when both name the same object and no life tells them apart (one not bound to a life names
    // it in every life), without looking it up: cheap in long lists.
    template <class U>
    bool SameTarget(const Ref<U>& o) const {
        return slot_ == o.slot_ && generation_ == o.generation_ &&
               (life_ == o.life_ || life_ == 0 || o.life_ == 0);
    }
    void reset() { slot_ = generation_ = life_ = 0; }

private:
    template <class U>
    friend class Ref;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    uint32_t life_ = 0;
};
