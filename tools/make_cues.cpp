// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

// Writes the two cue sounds the program plays, so that no third-party recording has to be
// shipped beside it:
//   pinpon.wav     a door chime, a higher tone then a lower one (about 0.6 s)
//   endpinpon.wav  a falling chime of three tones (about 0.8 s)
// Both are 16-bit PCM, mono, 22050 Hz. Usage: make_cues <output directory>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
// About -6 dBFS: clearly audible, well clear of clipping.
constexpr double peakLevel = 0.5;

struct Strike {
    double start;     // seconds from the beginning of the file
    double frequency; // Hz of the fundamental
    double decay;     // seconds for the tone to fall to 1/e
};

// A struck bar: a fundamental with a quieter octave partial that dies away faster, a short
// raised-cosine attack so the onset does not click, then an exponential decay.
void addStrike(std::vector<double>& samples, const Strike& strike) {
    constexpr double attack = 0.006;
    const auto first = static_cast<std::size_t>(strike.start * sampleRate);
    for (std::size_t i = first; i < samples.size(); ++i) {
        const double t = static_cast<double>(i - first) / sampleRate;
        const double envelope =
            (t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0) *
            std::exp(-t / strike.decay);
        const double phase = 2.0 * std::numbers::pi * strike.frequency * t;
        const double partial = 0.25 * std::exp(-t / (strike.decay / 3.0)) * std::sin(2.0 * phase);
        samples[i] += envelope * (std::sin(phase) + partial);
    }
}

std::vector<std::int16_t> render(double duration, const std::vector<Strike>& strikes) {
    std::vector<double> samples(static_cast<std::size_t>(duration * sampleRate), 0.0);
    for (const Strike& strike : strikes) {
        addStrike(samples, strike);
    }
    // Fade the tail out so the file does not end on a step.
    const std::size_t fade = std::min<std::size_t>(samples.size(), sampleRate / 50);
    for (std::size_t k = 0; k < fade; ++k) {
        samples[samples.size() - 1 - k] *= static_cast<double>(k) / static_cast<double>(fade);
    }
    double peak = 0.0;
    for (double s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    const double scale = peak > 0.0 ? peakLevel * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double s : samples) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(s * scale)));
    }
    return pcm;
}

void putU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void putU32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xff));
    }
}

// Canonical 44-byte RIFF header, written byte by byte so the host's byte order does not matter.
bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bitsPerSample = 16;
    constexpr std::uint16_t blockAlign = channels * bitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(pcm.size() * blockAlign);

    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    putU32(bytes, 36 + dataSize);
    bytes += "WAVEfmt ";
    putU32(bytes, 16);
    putU16(bytes, 1); // integer PCM
    putU16(bytes, channels);
    putU32(bytes, sampleRate);
    putU32(bytes, sampleRate * blockAlign);
    putU16(bytes, blockAlign);
    putU16(bytes, bitsPerSample);
    bytes += "data";
    putU32(bytes, dataSize);
    for (std::int16_t s : pcm) {
        putU16(bytes, static_cast<std::uint16_t>(s));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_cues: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cues <output directory>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "make_cues: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }

    // E5 then C5, the second struck while the first still rings.
    const auto pinpon = render(0.6, {{0.0, 659.26, 0.16}, {0.22, 523.25, 0.14}});
    // G5, E5, C5: the same chime falling one step further, to close the run.
    const auto endpinpon =
        render(0.8, {{0.0, 783.99, 0.12}, {0.2, 659.26, 0.12}, {0.4, 523.25, 0.14}});

    const bool ok =
        writeWav(dir / "pinpon.wav", pinpon) && writeWav(dir / "endpinpon.wav", endpinpon);
    return ok ? 0 : 1;
}
