// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// The samples of a cue file that the cue check has read and accepted, in a form every player
// takes as it is: whole frames, interleaved, little-endian. A player is handed these, never
// the school's file itself.
struct CueSamples {
    // 8-bit samples are unsigned, as in wave files; 24-bit ones are widened to 32 bits.
    enum class Encoding { UnsignedInt8, Int16, Int32, Float32 };

    Encoding encoding = Encoding::Int16;
    unsigned channels = 0;
    unsigned sampleRate = 0;
    std::vector<unsigned char> bytes;

    unsigned bytesPerSample() const {
        return encoding == Encoding::UnsignedInt8 ? 1 : encoding == Encoding::Int16 ? 2 : 4;
    }
    unsigned bytesPerFrame() const { return channels * bytesPerSample(); }
};
