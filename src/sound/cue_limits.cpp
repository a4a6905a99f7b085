// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "sound/cue_limits.h"

namespace {

std::uint32_t little16(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8;
}

std::uint32_t little32(const unsigned char* bytes) {
    return little16(bytes) | little16(bytes + 2) << 16;
}

constexpr std::uint32_t integerPcm = 1;
constexpr std::uint32_t floatingPoint = 3;
constexpr std::uint32_t extensible = 0xFFFE; // the real format is in the extension

} // namespace

bool cueFileSizeAllowed(std::uint64_t size) { return size <= maxCueFileBytes; }

bool cueSamplesAllowed(const unsigned char* format, std::size_t formatLength,
                       std::uint32_t dataLength) {
    if (!format || formatLength < 16)
        return false;
    std::uint32_t tag = little16(format);
    const std::uint32_t channels = little16(format + 2);
    const std::uint32_t sampleRate = little32(format + 4);
    const std::uint32_t byteRate = little32(format + 8);
    const std::uint32_t blockAlign = little16(format + 12);
    const std::uint32_t bits = little16(format + 14);
    if (tag == extensible) {
        // cbSize, valid bits, channel mask, then the sub-format GUID, whose first two bytes
        // are the format tag.
        if (formatLength < 40 || little16(format + 16) < 22)
            return false;
        tag = little16(format + 24);
    }
    const bool pcm = tag == integerPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floats = tag == floatingPoint && bits == 32;
    if (!(pcm || floats) || channels < 1 || channels > 8 || sampleRate < 8000 ||
        sampleRate > 192000 || blockAlign != channels * bits / 8 ||
        byteRate != sampleRate * blockAlign)
        return false;
    // In whole bytes, so a file of exactly maxCueSeconds passes.
    return dataLength > 0 && std::uint64_t{dataLength} <= std::uint64_t{byteRate} * maxCueSeconds;
}
