#pragma once

#include "sound/multimedia_control.h"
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
class MMControl : public QObject, public MultimediaControl {
    Q_OBJECT

public:
    // Plays through the audio module.
    explicit MMControl(QObject* parent = nullptr);
    // Plays through outputs that `createOutput` makes instead.
    MMControl(CreateSoundOutput createOutput, QObject* parent);
    ~MMControl() override;

    void setFileName(std::string_view fileName) override;
    void setCommand(std::string_view command) override;

private:
    void stop();
    void close();
    void open();
    void sound();
    SoundOutput* output();

    std::string fileName_;
    CreateSoundOutput createOutput_ = nullptr; // null: the audio module's
    // Null until the first file opens, and while the module cannot be loaded.
    std::unique_ptr<SoundOutput> output_;
};
