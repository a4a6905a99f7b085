// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/web_audio_control.h"

#include "sound/wave_file.h"

#include <cstdio>
#include <vector>

namespace {

using emscripten::val;

// The page shell's audio device: load(bytes) decodes a file, play and stop work the cue.
val audio() { return val::module_property("audio"); }

// The file as bytes when it is a whole wave file (isWholeWaveFile); the browser's decoder
// judges the rest. (C stdio rather than streams: the page carries no stream library that way.)
std::vector<unsigned char> readWave(const std::string& fileName) {
    std::vector<unsigned char> bytes;
    if (!isWholeWaveFile(fileName))
        return bytes;
    if (std::FILE* file = std::fopen(fileName.c_str(), "rb")) {
        unsigned char chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(file);
    }
    return bytes;
}

} // namespace

void WebAudioControl::stop() {
    if (!cue_.isNull())
        audio().call<void>("stop", cue_);
    if (state_ == State::Sounding)
        state_ = State::Open;
}

void WebAudioControl::close() {
    stop();
    cue_ = val::null();
    state_ = State::Closed;
}

val WebAudioControl::decoded(const std::string& fileName) {
    if (fileName.empty() || fileName.find('/') != std::string::npos)
        return val::null();
    const auto found = decoded_.find(fileName);
    if (found != decoded_.end())
        return found->second;
    const std::vector<unsigned char> bytes = readWave(fileName);
    if (bytes.empty())
        return val::null(); // not kept: nothing was decoded
    val cue =
        audio().call<val>("load", val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
    decoded_.emplace(fileName, cue);
    return cue;
}

void WebAudioControl::prepare(std::initializer_list<std::string> fileNames) {
    try {
        audio().call<void>("wake");
        for (const std::string& fileName : fileNames)
            decoded(fileName);
    } catch (...) {
        // A cue that cannot be prepared is tried again at its Open, and stays silent there.
    }
}

void WebAudioControl::open() {
    close();
    cue_ = decoded(fileName());
    if (!cue_.isNull())
        state_ = State::Open;
}

void WebAudioControl::sound() {
    if (state_ == State::Closed)
        return;
    audio().call<void>("play", cue_);
    state_ = State::Sounding;
}
