// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/thread_pool.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace theory {

// A WebAssembly build without shared memory has one thread: the work runs in index order on
// it. Results go to slots by index, so they are the same as with any number of threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)

int defaultThreadCount() { return 1; }

void runIndexed(int count, int, const std::function<void(int)>& work) {
    for (int i = 0; i < count; ++i)
        work(i);
}

#else

int defaultThreadCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void runIndexed(int count, int threads, const std::function<void(int)>& work) {
    if (threads <= 0)
        threads = defaultThreadCount();
    threads = std::min(threads, count);
    std::atomic<int> nextIndex{0};
    auto worker = [&] {
        for (int i = nextIndex++; i < count; i = nextIndex++)
            work(i);
    };
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(worker);
    worker();
}

#endif

} // namespace theory
