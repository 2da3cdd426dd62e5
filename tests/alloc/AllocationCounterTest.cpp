/*
 * Checks that AllocationCount() rises by exactly one for each listed form of operator new, and
 * that the block is aligned and can be given back through the matching delete. The kForms table
 * pairs an allocating function with a releasing one, and the first test walks it row by row. The
 * other tests cover an allocation made inside the standard library and a size so close to SIZE_MAX
 * that it must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "alloc/AllocationCounter.h"

namespace {
// An alignment of 64 is above what plain new commonly guarantees, so new expressions on this type
// pick the overloads that take std::align_val_t.
struct alignas(64) Wide {
    char bytes[64];
};

// One form of operator new with the delete that pairs with it.
struct Form {
    const char* name;
    std::size_t alignment;
    void* (*allocate)();
    void (*release)(void*);
};

constexpr std::size_t kPlain = alignof(std::max_align_t);

// The "explicit" rows call the operator functions directly, to reach sizes and overloads that a
// new expression would not pick. One asks for zero bytes, which must still give a non-null block
// and count once.
const Form kForms[] = {
    {"plain", kPlain, []() -> void* { return new int(7); }, [](void* p) { delete static_cast<int*>(p); }},
    {"array", kPlain, []() -> void* { return new int[33]; }, [](void* p) { delete[] static_cast<int*>(p); }},
    {"nothrow", kPlain, []() -> void* { return new (std::nothrow) int(7); },
     [](void* p) { delete static_cast<int*>(p); }},
    {"nothrow array", kPlain, []() -> void* { return new (std::nothrow) int[33]; },
     [](void* p) { delete[] static_cast<int*>(p); }},
    {"aligned", 64, []() -> void* { return new Wide; }, [](void* p) { delete static_cast<Wide*>(p); }},
    {"aligned array", 64, []() -> void* { return new Wide[5]; },
     [](void* p) { delete[] static_cast<Wide*>(p); }},
    {"aligned nothrow", 64, []() -> void* { return new (std::nothrow) Wide; },
     [](void* p) { delete static_cast<Wide*>(p); }},
    {"aligned nothrow array", 64, []() -> void* { return new (std::nothrow) Wide[5]; },
     [](void* p) { delete[] static_cast<Wide*>(p); }},
    {"explicit nothrow", kPlain, [] { return ::operator new(24, std::nothrow); },
     [](void* p) { ::operator delete(p, std::nothrow); }},
    {"explicit sized", kPlain, [] { return ::operator new[](40); },
     [](void* p) { ::operator delete[](p, 40); }},
    {"explicit aligned sized", 256, [] { return ::operator new(100, std::align_val_t(256)); },
     [](void* p) { ::operator delete(p, 100, std::align_val_t(256)); }},
    {"explicit aligned nothrow", 128, [] { return ::operator new[](0, std::align_val_t(128), std::nothrow); },
     [](void* p) { ::operator delete[](p, std::align_val_t(128), std::nothrow); }},
};
}  // namespace

// A leak-checking sanitizer run also proves each block went back through a pair of the same allocator.
TEST(AllocationCounter, EveryFormOfNewIsCountedAlignedAndFreedByItsPair) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        // The count is read right around the call, so what the trace and the checks allocate
        // themselves stays out of the difference.
        const uint64_t before = AllocationCount();
        void* block = form.allocate();
        const uint64_t after = AllocationCount();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(after - before, 1u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % form.alignment, 0u);
        form.release(block);
    }
}

// The standard library's temporary buffers take the nothrow form and give it back through plain delete.
TEST(AllocationCounter, TheSortsTemporaryBufferIsCountedAndReturned) {
    std::vector<std::pair<int, int>> items;
    // 7919 % 101 is 41, so the keys run 0, 41, 82, 22 and so on. 4000 items share 101 keys, so
    // each key repeats, and the second member records the original order.
    for (int i = 0; i < 4000; ++i) items.push_back({(i * 7919) % 101, i});
    const uint64_t before = AllocationCount();
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_GE(AllocationCount() - before, 1u);
    for (size_t i = 1; i < items.size(); ++i) {
        ASSERT_LE(items[i - 1].first, items[i].first);
        if (items[i - 1].first == items[i].first) {
            ASSERT_LT(items[i - 1].second, items[i].second) << "equal keys keep their order";
        }
    }
}

TEST(AllocationCounter, AnAlignedSizeTooLargeToRoundUpFails) {
    // Rounded up to a multiple of 64, this size wraps to 0, so an unchecked rounding would ask for
    // an empty block and appear to succeed.
    volatile std::size_t huge = SIZE_MAX - 8;  // read at run time: the compiler would refuse the constant
    void* p = ::operator new(huge, std::align_val_t(64), std::nothrow);
    EXPECT_EQ(p, nullptr);
    ::operator delete(p, std::align_val_t(64), std::nothrow);
    // The throwing form reports the same failure by exception, so the delete around it runs only
    // if a block does come back.
    EXPECT_THROW(::operator delete(::operator new(huge, std::align_val_t(64)), std::align_val_t(64)),
                 std::bad_alloc);
}
