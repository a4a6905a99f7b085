// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Whether the file holds every byte its wave header promises: a RIFF WAVE file with a "fmt "
// chunk and then a "data" chunk with samples, each chunk whole and padded to an even length.
// The file and its samples must also be within a chime's limits (see cue_limits.h); what else
// the format chunk says, the player judges. Both multimedia controls check a cue file
// with this before they hand it on: Qt's loader waits for ever for promised bytes that never
// come, and a browser's decoder has nothing to play in a file without samples.
bool isWholeWaveFile(const std::string& path);
