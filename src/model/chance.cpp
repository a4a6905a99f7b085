#include "model/chance.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>

float SystemClock::secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

void MersenneRandomSource::seed(float seed) {
    // The float's bits, as std::bit_cast would give them.
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence{bits};
    generator_.seed(sequence);
}

float MersenneRandomSource::next() {
    // 24 random bits scaled by 2^-24 are exact in a float and at most 1 - 2^-24, so the
    // result can never round up to 1 (std::generate_canonical<float> can).
    return static_cast<float>(generator_() >> 8) * 0x1p-24f;
}
