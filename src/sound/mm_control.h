// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/command_driven_control.h"
#include "sound/sound_output.h"

#include <QObject>

#include <memory>
#include <string>
#include <string_view>

// The window's multimedia control, played through Qt Multimedia in a module loaded on the
// first cue. Commands:
//   "Stop"  stops whatever is sounding;
//   "Close" stops and releases the opened file;
//   "Open"  opens the cue file named by FileName (see cueFolders());
//   "Sound" plays the opened file.
// Anything else is ignored. Which file is open and whether it sounds is the audio output's to
// know (a child of this object); the control keeps only the name. A file that cannot be
// played leaves the output closed and silent; no command ever throws, waits for loading or
// shows anything.
class MMControl : public QObject, public CommandDrivenControl {
    Q_OBJECT

public:
    // Plays through the audio module.
    explicit MMControl(QObject* parent = nullptr);
    // Plays through outputs that `createOutput` makes instead.
    MMControl(CreateSoundOutput createOutput, QObject* parent);
    ~MMControl() override;

    // Loads the audio module and connects it to the sound system now, opening nothing, so that
    // the first cue plays without that wait. Does nothing for outputs of `createOutput`.
    void prepare();

private:
    void stop() override;
    void close() override;
    void open() override;
    void sound() override;
    SoundOutput* output();

    CreateSoundOutput createOutput_ = nullptr; // null: the audio module's
    // Null until the first file opens, and while the module cannot be loaded.
    std::unique_ptr<SoundOutput> output_;
};
