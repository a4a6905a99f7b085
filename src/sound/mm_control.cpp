#include "sound/mm_control.h"

#include "sound/sound_output.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QtEndian>

namespace {

quint16 u16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Qt's wave loader works in the background and reports a bad file only by printing
// warnings and going to an error state later. Checking the few header bytes here keeps
// those warnings off the console and lets "Open" know at once that the cue will not play.
// Requires a RIFF/WAVE file with a complete "fmt " chunk of a sample format Qt can play,
// followed by a "data" chunk holding at least one byte.
bool isPlayableWav(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable() || info.size() <= 12) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return false;
    }

    const qint64 fileSize = info.size();
    qint64 pos = 12;
    bool haveFormat = false;
    // Real files have a handful of chunks; the bound keeps a hostile file from looping long.
    for (int chunk = 0; chunk < 64 && pos + 8 <= fileSize; ++chunk) {
        if (!file.seek(pos)) {
            return false;
        }
        const QByteArray header = file.read(8);
        if (header.size() != 8) {
            return false;
        }
        const QByteArray id = header.left(4);
        const quint32 length = u32At(header, 4);
        const qint64 body = pos + 8;

        if (id == "fmt ") {
            if (length < 16 || body + 16 > fileSize) {
                return false;
            }
            const QByteArray fmt = file.read(16);
            if (fmt.size() != 16) {
                return false;
            }
            const quint16 encoding = u16At(fmt, 0); // 1 integer PCM, 3 float, 0xFFFE extensible
            const quint16 channels = u16At(fmt, 2);
            const quint32 rate = u32At(fmt, 4);
            const quint16 bits = u16At(fmt, 14);
            const bool knownEncoding = encoding == 1 || encoding == 3 || encoding == 0xFFFE;
            const bool knownWidth = bits == 8 || bits == 16 || bits == 24 || bits == 32;
            if (!knownEncoding || !knownWidth || channels == 0 || rate == 0) {
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            return haveFormat && length > 0 && body < fileSize;
        }
        pos = body + length + (length & 1);
    }
    return false;
}

} // namespace

MMControl::MMControl(QObject* parent) : QObject(parent) {}

MMControl::~MMControl() = default;

bool MMControl::isLoaded() const {
    return m_state != State::Closed && m_output && m_output->isLoaded();
}

SoundOutput* MMControl::output() {
    if (m_outputTried)
        return m_output.get();
    m_outputTried = true;
    // The module is looked for beside the program, then where it is installed; never on a
    // path taken from outside.
    for (const QString& dir : {QCoreApplication::applicationDirPath(),
                               QStringLiteral(PARKING_SOUND_MODULE_DIR)}) {
        QLibrary module(dir + QStringLiteral("/parking_sound_output"));
        if (auto create = reinterpret_cast<CreateSoundOutput>(
                module.resolve(createSoundOutputSymbol))) {
            // The module stays loaded for the rest of the run.
            m_output.reset(create(this));
            break;
        }
    }
    return m_output.get();
}

void MMControl::setFileName(std::string_view fileName) {
    try {
        m_fileName.assign(fileName);
    } catch (...) {
        // A cue that cannot even be named just stays silent.
        m_fileName.clear();
    }
}

void MMControl::setCommand(std::string_view command) {
    // A cue must never stop the command that started it, so nothing escapes from here.
    try {
        if (command == "Stop") {
            stop();
        } else if (command == "Close") {
            close();
        } else if (command == "Open") {
            open();
        } else if (command == "Sound") {
            sound();
        }
    } catch (...) {
    }
}

void MMControl::stop() {
    if (m_output) {
        m_output->stop();
    }
    if (m_state == State::Sounding) {
        m_state = State::Open;
    }
}

void MMControl::close() {
    stop();
    if (m_sourceSet) {
        m_output->setSource(QString());
        m_sourceSet = false;
    }
    m_openedFile.clear();
    m_state = State::Closed;
}

void MMControl::open() {
    // Opening over an open file replaces it rather than playing both.
    close();
    m_lastOpenFailed = true;
    if (m_fileName.empty()) {
        return;
    }
    const QString path = QDir::current().absoluteFilePath(
        QString::fromUtf8(m_fileName.data(), static_cast<qsizetype>(m_fileName.size())));
    if (!isPlayableWav(path)) {
        return;
    }
    m_openedFile = path;
    m_state = State::Open;
    m_lastOpenFailed = false;

    // Without an output device the cue is silent anyway, and Qt would print a warning for
    // every file it loads.
    SoundOutput* out = output();
    if (!out || !out->hasDevice()) {
        return;
    }
    // Loading runs in the background; "Sound" before it finishes plays once it is loaded.
    m_sourceSet = true;
    out->setSource(path);
}

void MMControl::sound() {
    if (m_state == State::Closed) {
        return;
    }
    if (m_output && m_sourceSet) {
        m_output->play();
    }
    m_state = State::Sounding;
}
