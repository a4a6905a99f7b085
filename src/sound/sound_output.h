#pragma once

#include <QString>

class QObject;

// The audio side of the multimedia control. It lives in a module of its own, loaded on the
// first cue that can play, so that starting the program does not load the audio stack.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Whether there is a device to play on; without one nothing is handed to the audio stack,
    // which would warn about every file.
    virtual bool hasDevice() const = 0;
    // Starts loading the file in the background; an empty path releases the current one.
    virtual void setSource(const QString& path) = 0;
    virtual bool isLoaded() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// The module's one entry point.
extern "C" using CreateSoundOutput = SoundOutput* (*)(QObject* parent);
inline constexpr const char* createSoundOutputSymbol = "parkingCreateSoundOutput";
