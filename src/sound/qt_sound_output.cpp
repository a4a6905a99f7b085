// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

// The audio module: the multimedia control's output over Qt Multimedia. It plays the samples
// the control has read and checked through an audio sink; Qt never parses a cue file.
#include "sound/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>

namespace {

QAudioFormat::SampleFormat sampleFormat(CueSamples::Encoding encoding) {
    switch (encoding) {
    case CueSamples::Encoding::UnsignedInt8: return QAudioFormat::UInt8;
    case CueSamples::Encoding::Int16: return QAudioFormat::Int16;
    case CueSamples::Encoding::Int32: return QAudioFormat::Int32;
    case CueSamples::Encoding::Float32: return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

class QtSoundOutput final : public SoundOutput {
public:
    // The samples of the open cue; named so that a look at the control finds them.
    explicit QtSoundOutput(QObject* parent) : parent_(parent), samples_(new QBuffer(parent)) {
        samples_->setObjectName(QStringLiteral("cue samples"));
    }
    ~QtSoundOutput() override {
        closeSink();
        delete samples_;
    }
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void setSource(const QString& path, CueSamples samples) override {
        closeSink();
        samples_->close();
        samples_->setData(QByteArray());
        if (path.isEmpty() || samples.bytes.empty())
            return;
        samples_->setData(reinterpret_cast<const char*>(samples.bytes.data()),
                          static_cast<qsizetype>(samples.bytes.size()));
        // Without a device nothing can sound; the backend keeps its device list current, so
        // asking is no probe.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(static_cast<int>(samples.sampleRate));
        format.setChannelCount(static_cast<int>(samples.channels));
        format.setSampleFormat(sampleFormat(samples.encoding));
        if (device.isNull() || !device.isFormatSupported(format))
            return;
        sink_ = new QAudioSink(device, format, parent_);
    }
    void play() override {
        if (!sink_)
            return;
        sink_->stop();
        samples_->close();
        if (samples_->open(QIODevice::ReadOnly))
            sink_->start(samples_);
    }
    void stop() override {
        if (sink_)
            sink_->stop();
    }

private:
    void closeSink() {
        if (sink_)
            sink_->stop();
        delete sink_;
        sink_ = nullptr;
    }

    QObject* parent_;
    QBuffer* samples_;
    QAudioSink* sink_ = nullptr; // while samples are open and a device can play them
};

} // namespace

extern "C" Q_DECL_EXPORT void parkingPrepareSoundOutput() {
    // The first question about devices starts the backend and its connection to the server.
    static_cast<void>(QMediaDevices::defaultAudioOutput());
}

extern "C" Q_DECL_EXPORT SoundOutput* parkingCreateSoundOutput(QObject* parent) {
    return new QtSoundOutput(parent);
}
