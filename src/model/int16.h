#pragma once

#include "model/run_time_error.h"

#include <cstdint>
#include <limits>

// Every number of the experiment is a 16-bit signed integer; an addition that would leave
// that range raises an error instead of wrapping, before anything is stored.
using Int16 = std::int16_t;

constexpr Int16 checkedAdd(Int16 value, int increment) {
    const int result = int{value} + increment;
    if (result > std::numeric_limits<Int16>::max())
        throw OverflowError(true);
    if (result < std::numeric_limits<Int16>::min())
        throw OverflowError(false);
    return static_cast<Int16>(result);
}
