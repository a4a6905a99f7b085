// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "sound/wave_file.h"

#include "sound/cue_limits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::uint32_t littleEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

// (C stdio rather than streams: the page carries no stream library that way.)
bool isWholeWaveFile(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return false;
    const long size = std::ftell(file.get());
    // The size alone rules out a file far too large, before a byte of it is read.
    if (size < 0 || !cueFileSizeAllowed(static_cast<std::uint64_t>(size)) ||
        std::fseek(file.get(), 0, SEEK_SET) != 0)
        return false;
    unsigned char riff[12];
    if (std::fread(riff, 1, sizeof riff, file.get()) != sizeof riff ||
        std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    long position = sizeof riff;
    std::vector<unsigned char> format; // the body of the "fmt " chunk, as far as it matters
    // Real files have a handful of chunks; the bound keeps a hostile file from looping long.
    for (int chunk = 0; chunk < 64; ++chunk) {
        unsigned char header[8];
        if (std::fread(header, 1, sizeof header, file.get()) != sizeof header)
            return false;
        const std::uint32_t length = littleEndian32(header + 4);
        position += sizeof header;
        if (static_cast<long long>(position) + length > size)
            return false;
        if (std::memcmp(header, "data", 4) == 0)
            return !format.empty() && cueSamplesAllowed(format.data(), format.size(), length);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            format.resize(std::min<std::uint32_t>(length, 64));
            if (std::fread(format.data(), 1, format.size(), file.get()) != format.size())
                return false;
        }
        position += static_cast<long>(length + (length & 1));
        if (std::fseek(file.get(), position, SEEK_SET) != 0)
            return false;
    }
    return false;
}
