// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/thread_pool.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace theory {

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

} // namespace theory
