// The audio module: the multimedia control's output over Qt Multimedia.
#include "sound/sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundOutput final : public SoundOutput {
public:
    explicit QtSoundOutput(QObject* parent) : effect_(parent) {}

    void setSource(const QString& path) override {
        // Without a device nothing can sound, and Qt would warn of it for every file loaded.
        // The backend keeps its device list current, so asking is no probe.
        const bool playable = !path.isEmpty() && !QMediaDevices::defaultAudioOutput().isNull();
        if (playable || !effect_.source().isEmpty())
            effect_.setSource(playable ? QUrl::fromLocalFile(path) : QUrl());
    }
    void play() override {
        if (!effect_.source().isEmpty())
            effect_.play();
    }
    void stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput* parkingCreateSoundOutput(QObject* parent) {
    return new QtSoundOutput(parent);
}
