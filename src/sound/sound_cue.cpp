// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "sound/sound_cue.h"

#include "sound/multimedia_control.h"

void playSoundCue(MultimediaControl& control, std::string_view fileName) {
    // Stop and Close run even for the first cue of a run, when nothing is open yet.
    control.setCommand("Stop");
    control.setCommand("Close");
    control.setFileName(fileName);
    control.setCommand("Open");
    control.setCommand("Sound");
}
