// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace theory {

// Runs work(0) … work(count - 1) on up to `threads` threads (0: one per core), each index
// exactly once, and returns when all are done. Results must go to slots by index, so they
// do not depend on which thread ran what.
void runIndexed(int count, int threads, const std::function<void(int)>& work);

int defaultThreadCount();

} // namespace theory
