#pragma once

#include "sound/multimedia_control.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

class SoundOutput;

// The window's multimedia control, played through Qt Multimedia in a module loaded on the
// first cue. Commands:
//   "Stop"  stops whatever is sounding;
//   "Close" stops and releases the opened file;
//   "Open"  opens the file named by FileName, resolved against the working directory now;
//   "Sound" plays the opened file.
// Anything else is ignored. A file that cannot be played leaves the control closed and
// silent; no command ever throws, waits for loading or shows anything.
class MMControl : public QObject, public MultimediaControl {
    Q_OBJECT

public:
    enum class State {
        Closed,
        Open,
        // "Sound" was accepted and no "Stop" has come since. The sound may already have run
        // out, or never have started when there is no output device.
        Sounding,
    };

    explicit MMControl(QObject* parent = nullptr);
    ~MMControl() override;

    void setFileName(std::string_view fileName) override;
    void setCommand(std::string_view command) override;

    // For tests and diagnostics only; the program itself never reads the control back.
    State state() const { return m_state; }
    bool isOpen() const { return m_state != State::Closed; }
    // Absolute path of the open file, empty while closed.
    QString openedFile() const { return m_openedFile; }
    // Whether the latest "Open" refused its file (missing, empty, not a usable WAV, ...).
    bool lastOpenFailed() const { return m_lastOpenFailed; }
    // Whether Qt has finished loading the open file; it loads in the background after "Open",
    // and only when there is an output device to play it on.
    bool isLoaded() const;
    // Whether the audio module has been loaded: not before the first cue that can play.
    bool hasOutput() const { return m_output != nullptr; }

private:
    void stop();
    void close();
    void open();
    void sound();
    SoundOutput* output();

    std::string m_fileName;
    QString m_openedFile;
    State m_state = State::Closed;
    bool m_lastOpenFailed = false;
    // Loaded with the audio module on the first file that opens: loading the audio stack at
    // start-up would cost start-up time. Stays null if the module cannot be loaded.
    std::unique_ptr<SoundOutput> m_output;
    bool m_outputTried = false;
    // Whether the open file went to the output (only with a device to play on).
    bool m_sourceSet = false;
};
