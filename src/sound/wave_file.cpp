// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "sound/wave_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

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
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return false;
    unsigned char riff[12];
    if (std::fread(riff, 1, sizeof riff, file.get()) != sizeof riff ||
        std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    long position = sizeof riff;
    bool haveFormat = false;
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
            return haveFormat && length > 0;
        haveFormat = haveFormat || std::memcmp(header, "fmt ", 4) == 0;
        position += static_cast<long>(length + (length & 1));
        if (std::fseek(file.get(), position, SEEK_SET) != 0)
            return false;
    }
    return false;
}
