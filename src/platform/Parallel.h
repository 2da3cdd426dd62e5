#pragma once

#include <cstddef>
#include <functional>

namespace Parallel {
// Runs fn(0) .. fn(count - 1) on up to `maxThreads` threads (at most 8, this one included) and returns when
// all are done. Work that cannot get a thread of its own runs on the threads there are.
void For(size_t count, const std::function<void(size_t)>& fn, unsigned maxThreads = 8);
}  // namespace Parallel
