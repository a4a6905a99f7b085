// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

class MultimediaControl;

// Plays a short WAV file found by its bare name in the working directory, cutting off
// any cue that is still sounding.
void playSoundCue(MultimediaControl& control, std::string_view fileName);
