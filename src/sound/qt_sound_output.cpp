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

    bool hasDevice() const override {
        // The backend keeps its device list current, so asking is no probe.
        return !QMediaDevices::defaultAudioOutput().isNull();
    }
    void setSource(const QString& path) override {
        if (path.isEmpty() && effect_.source().isEmpty())
            return;
        effect_.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }
    bool isLoaded() const override { return effect_.isLoaded(); }
    // "play" before loading has finished plays once it has.
    void play() override { effect_.play(); }
    void stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput* parkingCreateSoundOutput(QObject* parent) {
    return new QtSoundOutput(parent);
}
