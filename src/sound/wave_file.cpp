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

std::uint32_t little16(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8;
}

std::uint32_t little32(const unsigned char* bytes) {
    return little16(bytes) | little16(bytes + 2) << 16;
}

constexpr std::uint32_t floatingPoint = 3;
constexpr std::uint32_t extensible = 0xFFFE; // the real format is in the extension

// Where a whole wave file keeps its samples, and in what form.
struct WaveLayout {
    std::vector<unsigned char> format; // the body of the "fmt " chunk, as far as it matters
    long dataStart = 0;
    std::uint32_t dataLength = 0;
};

std::optional<WaveLayout> findSamples(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0)
        return std::nullopt;
    const long size = std::ftell(file);
    // The size alone rules out a file far too large, before a byte of it is read.
    if (size < 0 || !cueFileSizeAllowed(static_cast<std::uint64_t>(size)) ||
        std::fseek(file, 0, SEEK_SET) != 0)
        return std::nullopt;
    unsigned char riff[12];
    if (std::fread(riff, 1, sizeof riff, file) != sizeof riff ||
        std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    long position = sizeof riff;
    WaveLayout layout;
    // Real files have a handful of chunks; the bound keeps a hostile file from looping long.
    for (int chunk = 0; chunk < 64; ++chunk) {
        unsigned char header[8];
        if (std::fread(header, 1, sizeof header, file) != sizeof header)
            return std::nullopt;
        const std::uint32_t length = little32(header + 4);
        position += sizeof header;
        if (static_cast<long long>(position) + length > size)
            return std::nullopt;
        if (std::memcmp(header, "data", 4) == 0) {
            if (layout.format.empty() ||
                !cueSamplesAllowed(layout.format.data(), layout.format.size(), length))
                return std::nullopt;
            layout.dataStart = position;
            layout.dataLength = length;
            return layout;
        }
        if (std::memcmp(header, "fmt ", 4) == 0) {
            layout.format.resize(std::min<std::uint32_t>(length, 64));
            if (std::fread(layout.format.data(), 1, layout.format.size(), file) !=
                layout.format.size())
                return std::nullopt;
        }
        position += static_cast<long>(length + (length & 1));
        if (std::fseek(file, position, SEEK_SET) != 0)
            return std::nullopt;
    }
    return std::nullopt;
}

// The form of the samples, from a format chunk that cueSamplesAllowed has accepted.
CueSamples emptySamples(const std::vector<unsigned char>& format) {
    std::uint32_t tag = little16(format.data());
    if (tag == extensible)
        tag = little16(format.data() + 24);
    const std::uint32_t bits = little16(format.data() + 14);
    CueSamples samples;
    samples.channels = little16(format.data() + 2);
    samples.sampleRate = little32(format.data() + 4);
    samples.encoding = tag == floatingPoint ? CueSamples::Encoding::Float32
                       : bits == 8          ? CueSamples::Encoding::UnsignedInt8
                       : bits == 16         ? CueSamples::Encoding::Int16
                                            : CueSamples::Encoding::Int32;
    return samples;
}

// The whole frames of the data chunk; a partial frame at its end is left out.
std::optional<CueSamples> readSamples(std::FILE* file, const WaveLayout& layout) {
    CueSamples samples = emptySamples(layout.format);
    const std::uint32_t bits = little16(layout.format.data() + 14);
    const std::uint32_t frameBytes = samples.channels * bits / 8;
    const std::uint32_t wholeBytes = layout.dataLength - layout.dataLength % frameBytes;
    if (wholeBytes == 0)
        return std::nullopt;
    std::vector<unsigned char> raw(wholeBytes);
    if (std::fseek(file, layout.dataStart, SEEK_SET) != 0 ||
        std::fread(raw.data(), 1, raw.size(), file) != raw.size())
        return std::nullopt;
    if (bits != 24) {
        samples.bytes = std::move(raw);
        return samples;
    }
    // Three bytes a sample become four, the lowest one zero: the same value, 256 times larger.
    samples.bytes.reserve(raw.size() / 3 * 4);
    for (std::size_t i = 0; i + 3 <= raw.size(); i += 3)
        samples.bytes.insert(samples.bytes.end(), {0, raw[i], raw[i + 1], raw[i + 2]});
    return samples;
}

} // namespace

// (C stdio rather than streams: the page carries no stream library that way.)
bool isWholeWaveFile(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    const std::optional<WaveLayout> layout = findSamples(file.get());
    if (!layout)
        return false;
    // At least one whole frame.
    const CueSamples form = emptySamples(layout->format);
    return layout->dataLength >= form.channels * little16(layout->format.data() + 14) / 8;
}

std::optional<CueSamples> readCueSamples(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    const std::optional<WaveLayout> layout = findSamples(file.get());
    return layout ? readSamples(file.get(), *layout) : std::nullopt;
}
