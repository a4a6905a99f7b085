// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "sound/mm_control.h"

#include "sound/cue_file.h"
#include "sound/wave_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace {

struct SoundModule {
    CreateSoundOutput create = nullptr;
    PrepareSoundOutput prepare = nullptr;
};

// The audio module, resolved once per run: beside the program, then where it is installed;
// never on a path taken from outside. Null entry points if it is in neither place.
const SoundModule& soundModule() {
    static const SoundModule found = [] {
        for (const QString& dir :
             {QCoreApplication::applicationDirPath(), QStringLiteral(PARKING_SOUND_MODULE_DIR)}) {
            // The module stays loaded for the rest of the run.
            QLibrary module(dir + QStringLiteral("/parking_sound_output"));
            if (auto create =
                    reinterpret_cast<CreateSoundOutput>(module.resolve(createSoundOutputSymbol)))
                return SoundModule{create, reinterpret_cast<PrepareSoundOutput>(
                                               module.resolve(prepareSoundOutputSymbol))};
        }
        return SoundModule{};
    }();
    return found;
}

} // namespace

MMControl::MMControl(QObject* parent) : QObject(parent) {}

MMControl::MMControl(CreateSoundOutput createOutput, QObject* parent)
    : QObject(parent), createOutput_(createOutput) {}

MMControl::~MMControl() = default;

SoundOutput* MMControl::output() {
    // Made with the first file that opens. The module itself is loaded by prepare() once the
    // window is on the screen, or here if that has not happened: loading it with the window
    // would cost every start a good part of its time to the first paint.
    if (!output_)
        if (CreateSoundOutput create = createOutput_ ? createOutput_ : soundModule().create)
            output_.reset(create(this));
    return output_.get();
}

void MMControl::prepare() {
    if (createOutput_)
        return;
    if (PrepareSoundOutput prepareModule = soundModule().prepare)
        prepareModule();
}

void MMControl::stop() {
    if (output_)
        output_->stop();
}

void MMControl::close() {
    stop();
    if (output_)
        output_->setSource(QString(), CueSamples{});
}

void MMControl::open() {
    // Opening over an open file replaces it rather than playing both.
    close();
    const QString path =
        findCueFile(QString::fromUtf8(fileName().data(), static_cast<qsizetype>(fileName().size())),
                    cueFolders());
    if (path.isEmpty())
        return;
    // The file is read here, once, and only the samples the check accepted go on.
    std::optional<CueSamples> samples = readCueSamples(QFile::encodeName(path).toStdString());
    if (samples)
        if (SoundOutput* out = output())
            out->setSource(path, std::move(*samples));
}

void MMControl::sound() {
    if (output_)
        output_->play();
}
