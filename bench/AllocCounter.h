#pragma once

#include <cstddef>

#include "alloc/AllocationCounter.h"

// Heap allocations made through operator new in the benchmark binary, which links the game's counter.
namespace AllocCounter {
inline size_t count() {
    return size_t(AllocationCount());
}
}  // namespace AllocCounter
