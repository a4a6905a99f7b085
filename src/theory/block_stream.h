// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "theory/lot_rules.h"

#include <array>
#include <cstdint>

// The simulation's random numbers: every block of experiments draws from a stream of its own,
// made from the seed and the block's number, so that blocks can run on any thread.
namespace theory {

inline std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// xoshiro256**, seeded through SplitMix64 from the seed and the block number.
class BlockStream {
public:
    BlockStream(std::uint64_t seed, std::uint64_t block) {
        std::uint64_t x = seed ^ splitMix64(block);
        for (auto& word : s_)
            word = splitMix64(x);
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // One roll from one 64-bit word: the face, 0 to 5, from the low 32 bits, rejecting the
    // four values that would bias it; the coin of the random lane rule from the top bit.
    struct Roll {
        unsigned face;
        unsigned coin;
    };
    Roll roll() {
        for (;;) {
            const std::uint64_t word = next();
            const std::uint64_t product = (word & 0xFFFF'FFFFu) * cars;
            if ((product & 0xFFFF'FFFFu) >= (std::uint64_t{1} << 32) % cars)
                return {static_cast<unsigned>(product >> 32), static_cast<unsigned>(word >> 63)};
        }
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> s_{};
};

} // namespace theory
