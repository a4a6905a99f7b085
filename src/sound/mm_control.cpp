#include "sound/mm_control.h"

#include "sound/cue_file.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// The audio module, resolved once per run: beside the program, then where it is installed;
// never on a path taken from outside. Null if it is in neither place.
CreateSoundOutput soundModule() {
    static const CreateSoundOutput create = [] {
        for (const QString& dir :
             {QCoreApplication::applicationDirPath(), QStringLiteral(PARKING_SOUND_MODULE_DIR)}) {
            // The module stays loaded for the rest of the run.
            QLibrary module(dir + QStringLiteral("/parking_sound_output"));
            if (auto found =
                    reinterpret_cast<CreateSoundOutput>(module.resolve(createSoundOutputSymbol)))
                return found;
        }
        return CreateSoundOutput{};
    }();
    return create;
}

} // namespace

MMControl::MMControl(QObject* parent) : QObject(parent) {}

MMControl::MMControl(CreateSoundOutput createOutput, QObject* parent)
    : QObject(parent), createOutput_(createOutput) {}

MMControl::~MMControl() = default;

SoundOutput* MMControl::output() {
    // Loaded with the first file that opens, not with the window: the audio stack would cost
    // the start-up benchmark (and every start) a good part of its time.
    if (!output_)
        if (CreateSoundOutput create = createOutput_ ? createOutput_ : soundModule())
            output_.reset(create(this));
    return output_.get();
}

void MMControl::stop() {
    if (output_)
        output_->stop();
}

void MMControl::close() {
    stop();
    if (output_)
        output_->setSource(QString());
}

void MMControl::open() {
    // Opening over an open file replaces it rather than playing both.
    close();
    const QString path =
        findCueFile(QString::fromUtf8(fileName().data(), static_cast<qsizetype>(fileName().size())),
                    cueFolders());
    if (!path.isEmpty() && isWholeWaveFile(path))
        if (SoundOutput* out = output())
            out->setSource(path);
}

void MMControl::sound() {
    // Before loading finishes the effect plays once it has loaded; a closed one plays nothing.
    if (output_)
        output_->play();
}
