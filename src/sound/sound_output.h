// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/cue_samples.h"

#include <QString>

class QObject;

// The audio side of the multimedia control. It lives in a module of its own, loaded on the
// first cue that can play, so that starting the program does not load the audio stack.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Opens the samples read from the file at `path`, which only names them; it is never read
    // here. An empty path closes the open samples. Returns at once.
    virtual void setSource(const QString& path, CueSamples samples) = 0;
    // Plays the open samples from their start, at once; nothing while closed.
    virtual void play() = 0;
    // Stops the sound; the samples stay open.
    virtual void stop() = 0;
};

// Makes the output, as a child of `parent`: the module's one entry point.
extern "C" using CreateSoundOutput = SoundOutput * (*)(QObject * parent);
inline constexpr const char* createSoundOutputSymbol = "parkingCreateSoundOutput";

// Connects the module to the sound system ahead of the first output, so that the first cue
// does not wait for it: the module's second entry point.
extern "C" using PrepareSoundOutput = void(*)();
inline constexpr const char* prepareSoundOutputSymbol = "parkingPrepareSoundOutput";
