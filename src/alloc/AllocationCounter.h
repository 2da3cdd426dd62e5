#pragma once

#include <cstdint>

// Heap allocations made through any form of operator new since start-up. Only executables that link
// AllocationCounter.cpp (the game, for --bench, and its own test) count; it replaces every form of
// operator new and delete with a counting pair over malloc/aligned_alloc and free.
uint64_t AllocationCount();
