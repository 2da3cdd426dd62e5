#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

void Parallel::For(size_t count, const std::function<void(size_t)>& fn, unsigned maxThreads) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    const unsigned workers = 1;  // a browser page without threads: all on this one
    (void)maxThreads;
#else
    const unsigned workers = unsigned(std::min<size_t>(
        count, std::clamp(std::min(std::thread::hardware_concurrency(), maxThreads), 1u, 8u)));
#endif
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) fn(i);
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < workers; ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running (and this one) finish the work
        }
    }
    work();
    for (auto& t : threads) t.join();
}
