// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// A cue is a chime of a second or two. A file in the working folder that is far larger or
// longer, or whose samples are in a form no chime needs, is no cue: it is skipped like a
// missing one, from its size and its header alone, before any player reads it. A player would
// otherwise take the whole file into memory, or wait for ever on one beyond 2 GiB.
inline constexpr std::uint64_t maxCueFileBytes = 4u * 1024u * 1024u;
inline constexpr std::uint32_t maxCueSeconds = 10;

// Whether a file of `size` bytes may hold a cue at all.
bool cueFileSizeAllowed(std::uint64_t size);

// Whether samples of the "fmt " chunk `format` (its body, `formatLength` bytes, little-endian
// as in the file) taking `dataLength` bytes make a cue: integer PCM of 8, 16, 24 or 32 bits or
// 32-bit floats, 1 to 8 channels at 8 000 to 192 000 samples a second, with the block size and
// byte rate those imply, and at most maxCueSeconds of sound.
bool cueSamplesAllowed(const unsigned char* format, std::size_t formatLength,
                       std::uint32_t dataLength);
