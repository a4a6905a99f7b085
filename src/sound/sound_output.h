#pragma once

#include <QString>

class QObject;

// The audio side of the multimedia control. It lives in a module of its own, loaded on the
// first cue that can play, so that starting the program does not load the audio stack.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts loading the file in the background; an empty path closes the current one.
    virtual void setSource(const QString& path) = 0;
    // Plays the open file, at once or once it has loaded; nothing while closed.
    virtual void play() = 0;
    // Stops the sound; the file stays open.
    virtual void stop() = 0;
};

// Makes the output, as a child of `parent`: the module's one entry point.
extern "C" using CreateSoundOutput = SoundOutput* (*)(QObject* parent);
inline constexpr const char* createSoundOutputSymbol = "parkingCreateSoundOutput";
