#pragma once

#include <cstddef>

// Counts heap allocations made through operator new in the benchmark binary.
namespace AllocCounter {
size_t count();
}
