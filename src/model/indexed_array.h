// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "model/run_time_error.h"

#include <array>
#include <cstddef>

// A fixed array indexed First..Last, as the window's control arrays are; an index outside
// the bounds raises an error rather than touching memory.
template <typename T, int First, int Last> class IndexedArray {
    static_assert(First <= Last);

public:
    static constexpr int first = First;
    static constexpr int last = Last;

    constexpr T& operator()(int index) { return items_[offset(index)]; }
    constexpr const T& operator()(int index) const { return items_[offset(index)]; }

    constexpr void fill(const T& value) { items_.fill(value); }

    bool operator==(const IndexedArray&) const = default;

private:
    static constexpr std::size_t offset(int index) {
        if (index < First || index > Last)
            throw SubscriptOutOfRange(index);
        return static_cast<std::size_t>(index - First);
    }

    std::array<T, Last - First + 1> items_{};
};
