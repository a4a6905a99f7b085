// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/cue_samples.h"

#include <optional>
#include <string>

// Whether the file holds every byte its wave header promises: a RIFF WAVE file with a "fmt "
// chunk and then a "data" chunk with at least one whole frame of samples, each chunk whole and
// padded to an even length. The file and its samples must also be within a chime's limits
// (see cue_limits.h). A data chunk that ends inside a frame is played without that partial
// frame. The page checks a cue file with this before its browser decodes it: a browser's
// decoder has nothing to play in a file without samples.
bool isWholeWaveFile(const std::string& path);

// The samples of a file that passes isWholeWaveFile, read once and converted for a player;
// nothing for any other file. The desktop plays only these: Qt's own loader, given a school's
// file, can wait for ever on one (a partial frame, a large chunk before the samples).
std::optional<CueSamples> readCueSamples(const std::string& path);
