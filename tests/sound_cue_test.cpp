// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "sound/cue_file.h"
#include "sound/mm_control.h"
#include "sound/multimedia_control.h"
#include "sound/sound_cue.h"
#include "sound/sound_output.h"
#include "sound/wave_file.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMutex>
#include <QMutexLocker>
#include <QAudioSink>
#include <QBuffer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <string_view>

namespace {

// Checks how a cue travels from playSoundCue, as file name and command writes to a
// MultimediaControl, through file lookup and wave validation in MMControl to a SoundOutput. Most
// cases build wave files in memory, write them to a temporary folder and make that folder the
// working directory, then look at what FakeOutput holds as open and as sounding. A few cases use
// the default output of MMControl instead and inspect its sample buffer and audio sink. The
// working directory and the Qt message handler belong to the whole process, so the cases have to
// put both back.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Records every write, passing it on to a real control if it wraps one.
class RecordingControl : public MultimediaControl {
public:
    void setFileName(std::string_view fileName) override {
        writes.append(QStringLiteral("FileName=") + toQString(fileName));
    }
    void setCommand(std::string_view command) override {
        writes.append(QStringLiteral("Command=") + toQString(command));
    }

    // File names and commands share one list in order of arrival, so a test can check how the two
    // kinds of write interleave.
    QStringList writes;
};

// The expected trace of one cue, spelled with the same prefixes that RecordingControl writes.
// Traces of successive cues can be joined with +.
QStringList cueWrites(const QString& fileName) {
    return {"Command=Stop", "Command=Close", "FileName=" + fileName, "Command=Open",
            "Command=Sound"};
}

// A 0.1 s, 16-bit mono 22050 Hz sine with the canonical 44-byte header.
QByteArray validWav() {
    constexpr quint32 rate = 22050;
    // 22050 / 10 gives 2205 samples, so 4410 bytes of data and a file of 4454 bytes. The cut-off
    // cases and the sample comparison rely on the header being exactly 44 bytes.
    constexpr quint32 samples = rate / 10;
    QByteArray bytes;
    // Wave fields are little-endian, so each value is converted explicitly and the file comes out
    // the same on any host.
    auto put16 = [&bytes](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    };
    auto put32 = [&bytes](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    };
    bytes.append("RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 36 remaining header bytes plus 4410 of
    // samples give 4446, which is 8 less than the file size.
    put32(36 + samples * 2);
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    // Sample rate, then bytes per second, then bytes per sample frame, then bits per sample. For
    // 16-bit mono they have to agree as 22050, 44100, 2 and 16.
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    bytes.append("data");
    put32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) {
        // The sine peaks at 8000, well inside the 16-bit range. The step through qint16 keeps
        // negative samples in two's complement before they are written as unsigned.
        put16(static_cast<quint16>(static_cast<qint16>(8000.0 * std::sin(i * 0.19))));
    }
    return bytes;
}

// A wave file laid out chunk by chunk: "fmt " with the fields given, then an optional "LIST"
// chunk of `padBytes` zeros, then `dataBytes` bytes of samples. The derived fields (block size
// and byte rate) follow from the others unless given.
struct WaveSpec {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    quint32 dataBytes = 4410;
    quint32 padBytes = 0;
    // Here and in byteRate and formatBytes, -1 means not given, which leaves 0 free as a
    // deliberate bad value; the row without a byte rate uses that.
    int blockAlign = -1;
    qint64 byteRate = -1;
    bool extensible = false; // a 40-byte format whose sub-format carries `tag`
    int formatBytes = -1;    // cut the format chunk to this many bytes
};

// Builds the format chunk on its own first, because its length has to be known, and may be cut,
// before it goes into the body. With the default spec the result is 12 + 24 + 8 + 4410 = 4454
// bytes, as long as validWav().
QByteArray waveFile(const WaveSpec& spec) {
    QByteArray format;
    auto put16 = [](QByteArray& to, quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        to.append(b, 2);
    };
    auto put32 = [](QByteArray& to, quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        to.append(b, 4);
    };
    // The division drops the remainder: 24-bit stereo gives 2 * 24 / 8 = 6, but 12-bit mono gives
    // 1. The twelve-bit row therefore sets its block size to 2 itself.
    const quint16 block = spec.blockAlign >= 0 ? static_cast<quint16>(spec.blockAlign)
                                               : static_cast<quint16>(spec.channels * spec.bits / 8);
    put16(format, spec.extensible ? 0xFFFE : spec.tag);
    put16(format, spec.channels);
    put32(format, spec.rate);
    // The byte rate follows the block size actually used, so a spec that overrides only blockAlign
    // still gets a byte rate that agrees with that block size.
    put32(format, spec.byteRate >= 0 ? static_cast<quint32>(spec.byteRate) : spec.rate * block);
    put16(format, block);
    put16(format, spec.bits);
    if (spec.extensible) {
        // 22 counts the extension bytes after this field: 2 for valid bits, 4 for the channel mask
        // and 16 for the sub-format. With the 16 basic bytes and this 2-byte field, the chunk
        // comes to 40.
        put16(format, 22);
        put16(format, spec.bits);
        put32(format, 0);
        put16(format, spec.tag);
        // Together with the tag just written, these 14 bytes complete the 16-byte sub-format
        // identifier. The length is passed explicitly because the literal contains zero bytes, at
        // which a plain append would stop.
        format.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    if (spec.formatBytes >= 0)
        format.truncate(spec.formatBytes);

    QByteArray body("WAVE");
    body.append("fmt ");
    put32(body, static_cast<quint32>(format.size()));
    body.append(format);
    // RIFF chunks start on even offsets, so an odd format chunk is followed by a filler byte that
    // its size field does not count.
    if (format.size() % 2)
        body.append('\0');
    // No filler byte is added after this chunk, so padBytes should be even to keep the data chunk
    // aligned. That is why the row just past the size limit goes over by two bytes.
    if (spec.padBytes > 0) {
        body.append("LIST");
        put32(body, spec.padBytes);
        body.append(QByteArray(static_cast<qsizetype>(spec.padBytes), '\0'));
    }
    body.append("data");
    put32(body, spec.dataBytes);
    body.append(QByteArray(static_cast<qsizetype>(spec.dataBytes), '\x40'));
    QByteArray file("RIFF");
    // The body already starts with "WAVE", so its length is the RIFF size: everything after the
    // first 8 bytes of the file.
    put32(file, static_cast<quint32>(body.size()));
    return file + body;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An existing file is replaced, and a failed open or a short write gives false. The file is
    // closed on return, so the bytes are flushed before a control reads them.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes `dir` the working directory, holding a valid cue file of each name.
bool workIn(const QTemporaryDir& dir, const QStringList& cueNames) {
    // This changes the directory of the whole process; cleanup() puts it back after each test
    // function or data row.
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return false;
    for (const QString& name : cueNames)
        if (!writeFile(dir.filePath(name), validWav()))
            return false;
    return true;
}

void playCue(MultimediaControl& control, const QString& fileName) {
    // The UTF-8 bytes need a named owner, since the string_view only points into them and they
    // have to last until playSoundCue returns.
    const QByteArray name = fileName.toUtf8();
    playSoundCue(control, std::string_view(name.constData(), static_cast<size_t>(name.size())));
}

// An audio output that only keeps what a player would: the open file and what is sounding.
class FakeOutput final : public QObject, public SoundOutput {
    Q_OBJECT
public:
    using QObject::QObject;

    static SoundOutput* create(QObject* parent) { return new FakeOutput(parent); }
    // Finds the output through the object tree, so it relies on the control passing itself, or a
    // descendant, as the parent to create(). Gives null if no output has been made.
    static FakeOutput* of(const MMControl& control) { return control.findChild<FakeOutput*>(); }

    void setSource(const QString& path, CueSamples samples) override {
        source = path;
        bytes = samples.bytes.size();
        // A new source silences the old one, so after a cue `sounding` can name only a file that
        // was played after being opened.
        sounding.clear();
    }
    // With nothing open, `source` is empty and so is `sounding`; playing a closed output therefore
    // reads as silence.
    void play() override { sounding = source; }
    void stop() override { sounding.clear(); }

    QString source;
    QString sounding;
    std::size_t bytes = 0; // of samples, as the control handed them on
};

QString openedFile(const MMControl& control) {
    const FakeOutput* output = FakeOutput::of(control);
    // Empty both when no output exists yet and when the output has nothing open, so a check for
    // nothing open holds before the first cue as well as after a close.
    return output ? output->source : QString();
}

QString soundingFile(const MMControl& control) {
    const FakeOutput* output = FakeOutput::of(control);
    return output ? output->sounding : QString();
}

// The real module's output: the samples of the open cue, a buffer child of the control, and
// the sink that plays them, while a device can.
QBuffer* samplesOf(const MMControl& control) {
    // Looks the buffer up by object name, so the name has to match the one the audio module gives
    // it.
    return control.findChild<QBuffer*>(QStringLiteral("cue samples"));
}
QAudioSink* sinkOf(const MMControl& control) { return control.findChild<QAudioSink*>(); }

// Collects every Qt message while alive, so a cue can be shown to print nothing.
class MessageCapture {
public:
    MessageCapture() {
        // The message list is shared by all captures and emptied here, so two captures must not
        // overlap: a second one would wipe what the first had collected.
        const QMutexLocker lock(&s_mutex);
        s_messages.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    // Hands messages back to the handler that was active before. Copying is disabled because each
    // copy would do this again when destroyed.
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages() const {
        const QMutexLocker lock(&s_mutex);
        // Returns a copy taken under the lock, so the caller can compare it while other threads
        // still log.
        return s_messages;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) {
        // Qt may log from its loader thread.
        const QMutexLocker lock(&s_mutex);
        // Messages are kept here and not passed on to the previous handler, so they do not show up
        // in the test log while a capture is alive.
        s_messages.append(message);
    }

    static inline QMutex s_mutex;
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

// What a test places under the cue's name. Directory is a case of its own because a folder with
// the right name exists but cannot be played.
enum class Entry { Missing, Directory, File };

// Three scratch folders standing for the working directory, the program's folder and the
// installed data folder.
struct Places {
    QTemporaryDir dirs[3];
    // The order is the search order, and the `found` column of the lookup test indexes into it.
    QStringList folders() const { return {dirs[0].path(), dirs[1].path(), dirs[2].path()}; }
};

} // namespace

// Lets Entry be used as a test data column. The macro specialises a Qt template, so it stands
// outside the anonymous namespace.
Q_DECLARE_METATYPE(Entry)

class SoundCueTest : public QObject {
    Q_OBJECT

private:
    // Set once in initTestCase and read by cleanup() after every test function and data row.
    QString m_startDir;

    // Anything a cue might have put on screen: a window, a dialog, a message box.
    static QStringList visibleWindows() {
        // Runs pending events first, so a window whose showing was only queued is counted too.
        QCoreApplication::processEvents();
        QStringList titles;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible()) {
                // Name and title go into the list so that a failed comparison tells which window
                // appeared. A window with neither still adds an entry, a single space.
                titles.append(window->objectName() + " " + window->title());
            }
        }
        return titles;
    }

private slots:
    void initTestCase() {
        // Window checks below are meaningless without a GUI application.
        QVERIFY(qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
        // Start the audio backend now, so its one-off complaints about a missing sound server
        // do not land in a cue's message capture.
        qInfo() << "default audio output:" << QMediaDevices::defaultAudioOutput().description();
        m_startDir = QDir::currentPath();
    }

    // Runs after failed cases too. The rows that read the built cue files by relative name depend
    // on starting from this directory again.
    void cleanup() { QDir::setCurrent(m_startDir); }

    void cueIsFiveWritesInOrder() {
        RecordingControl control;
        playSoundCue(control, "pinpon.wav");
        // A second cue shows that the sequence is the same when another cue came before it.
        playSoundCue(control, "endpinpon.wav");
        // Stop and Close come first even on the first cue, when nothing is open.
        QCOMPARE(control.writes, cueWrites("pinpon.wav") + cueWrites("endpinpon.wav"));
    }

    void cueFileLookupOrder_data() {
        QTest::addColumn<QList<Entry>>("entries"); // working dir, program dir, data dir
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("found"); // index of the folder, -1 for none

        using E = Entry;
        QTest::newRow("working directory first")
            << QList{E::File, E::File, E::File} << "cue.wav" << 0;
        QTest::newRow("then beside the program")
            << QList{E::Missing, E::File, E::File} << "cue.wav" << 1;
        QTest::newRow("then the data folder")
            << QList{E::Missing, E::Missing, E::File} << "cue.wav" << 2;
        QTest::newRow("nowhere") << QList{E::Missing, E::Missing, E::Missing} << "cue.wav" << -1;
        QTest::newRow("a folder of that name is no file")
            << QList{E::Directory, E::File, E::Missing} << "cue.wav" << 1;
        // Names that reach outside the folders are never looked up, whatever lies there.
        QTest::newRow("relative path") << QList{E::File, E::File, E::File} << "x/../cue.wav" << -1;
        QTest::newRow("parent folder") << QList{E::File, E::File, E::File} << "../cue.wav" << -1;
        QTest::newRow("backslash") << QList{E::File, E::File, E::File} << "x\\cue.wav" << -1;
        QTest::newRow("dot dot") << QList{E::Directory, E::Directory, E::Directory} << ".." << -1;
        QTest::newRow("empty") << QList{E::File, E::File, E::File} << "" << -1;
    }

    void cueFileLookupOrder() {
        QFETCH(QList<Entry>, entries);
        QFETCH(QString, name);
        QFETCH(int, found);

        Places places;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(places.dirs[i].isValid());
            const QDir dir(places.dirs[i].path());
            // Makes "x/../cue.wav" a path that really resolves to the cue, so that row can pass
            // only if the name itself is refused.
            QVERIFY(dir.mkdir("x"));
            if (entries[i] == Entry::File)
                QVERIFY(writeFile(dir.filePath("cue.wav"), validWav()));
            else if (entries[i] == Entry::Directory)
                QVERIFY(dir.mkdir("cue.wav"));
        }
        // When nothing should be found, the expected value is a null QString, which Qt treats as
        // equal to an empty one.
        const QString expected =
            found < 0 ? QString() : QDir(places.dirs[found].path()).filePath("cue.wav");
        QCOMPARE(findCueFile(name, places.folders()), expected);
    }

    void cueIsFoundFromAnyStartFolder() {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("pinpon.wav");
        QVERIFY2(QFile::exists(beside), "no pinpon.wav beside the test; build the cue_files target");
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        // Moves away from the program's folder, so the first lookup cannot succeed through the
        // working directory.
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        const QStringList folders = cueFolders();
        QCOMPARE(folders.size(), 3);
        QCOMPARE(folders[0], QDir::currentPath());
        QCOMPARE(folders[1], QCoreApplication::applicationDirPath());
        // The data folder is fixed at build time by a macro that has to expand to a string
        // literal.
        QCOMPARE(folders[2], QStringLiteral(PARKING_CUE_DATA_DIR));

        // Started in a folder without the file, the control plays the one beside the program...
        MMControl control(&FakeOutput::create, nullptr);
        playCue(control, "pinpon.wav");
        QCOMPARE(soundingFile(control), beside);
        // ... and the working directory's own copy once there is one.
        QVERIFY(writeFile("pinpon.wav", validWav()));
        // The same control is used again, so this also shows that the folders are searched anew
        // for each cue and that an earlier result is not reused.
        playCue(control, "pinpon.wav");
        QCOMPARE(soundingFile(control), QDir(elsewhere.path()).filePath("pinpon.wav"));
    }

    void unplayableCueLeavesControlUsable_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray wav = validWav();
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i) {
            // A fixed formula gives the same bytes on every run, so a failure can be repeated. The
            // sequence starts 13, 151, which is not a RIFF signature.
            garbage.append(static_cast<char>((i * 7919 + 13) % 251));
        }
        QByteArray otherRiff = wav;
        // Offset 8 holds the form type. Sizes and chunks stay intact, so this type is the only
        // thing wrong with the file.
        otherRiff.replace(8, 4, "AVI ");
        QByteArray noFormat = wav;
        // Offset 12 holds the name of the format chunk. Renaming it keeps the chunk layout
        // walkable but leaves no format to be found.
        noFormat.replace(12, 4, "junk");

        QTest::newRow("missing") << Entry::Missing << QByteArray();
        QTest::newRow("directory of that name") << Entry::Directory << QByteArray();
        QTest::newRow("empty") << Entry::File << QByteArray();
        QTest::newRow("garbage") << Entry::File << garbage;
        QTest::newRow("RIFF but not WAVE") << Entry::File << otherRiff;
        // Files that promise bytes they do not hold, on which Qt's loader would hang.
        QTest::newRow("header cut inside fmt") << Entry::File << wav.left(30);
        QTest::newRow("header without samples") << Entry::File << wav.left(44);
        QTest::newRow("samples cut short") << Entry::File << wav.left(1000);
        QTest::newRow("no fmt chunk") << Entry::File << noFormat;
    }

    void unplayableCueLeavesControlUsable() {
        QFETCH(Entry, entry);
        QFETCH(QByteArray, bytes);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString bad = dir.filePath("bad.wav");
        if (entry == Entry::File) {
            QVERIFY(writeFile(bad, bytes));
        } else if (entry == Entry::Directory) {
            QVERIFY(QDir(dir.path()).mkdir("bad.wav"));
        }
        QVERIFY(writeFile(dir.filePath("good.wav"), validWav()));

        MMControl control(&FakeOutput::create, nullptr);
        // A failing cue throws nothing, says nothing, shows nothing and leaves nothing open.
        const auto playFailingCue = [&control] {
            MessageCapture capture;
            QVERIFY_THROWS_NO_EXCEPTION(playCue(control, "bad.wav"));
            QCOMPARE(capture.messages(), QStringList());
            QCOMPARE(openedFile(control), QString());
            QCOMPARE(soundingFile(control), QString());
            QCOMPARE(visibleWindows(), QStringList());
        };
        playFailingCue(); // the first cue of a run, before anything was ever opened
        // A failed check inside the lambda returns only from the lambda, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;

        playCue(control, "good.wav");
        QCOMPARE(soundingFile(control), dir.filePath("good.wav"));

        playFailingCue(); // after a good cue, which must not stay open
    }

    void onlyAChimeIsACue_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("plays");

        // Each row changes only the fields it is about and takes the rest from the WaveSpec
        // defaults, which describe a playable 0.1 s file.
        auto spec = [](auto change) {
            WaveSpec s;
            change(s);
            return waveFile(s);
        };
        QTest::newRow("0.1 s, 16-bit mono") << waveFile({}) << true;
        // 8 000 bytes a second: ten seconds are 80 000 bytes of samples, one more is too long.
        QTest::newRow("exactly ten seconds") << spec([](WaveSpec& s) {
            s.rate = 8000, s.bits = 8, s.dataBytes = 80000;
        }) << true;
        QTest::newRow("one sample past ten seconds") << spec([](WaveSpec& s) {
            s.rate = 8000, s.bits = 8, s.dataBytes = 80001;
        }) << false;
        QTest::newRow("a minute of CD sound") << spec([](WaveSpec& s) {
            // 44100 * 4 = 176400 bytes a second, so a minute is 10 584 000 bytes, beyond the size
            // limit as well as the length limit.
            s.rate = 44100, s.channels = 2, s.dataBytes = 60 * 176400;
        }) << false;
        // 48 kHz stereo floats, 384 000 bytes a second: one second of samples and a pad chunk
        // filling the file to 4 MiB = 4 194 304 bytes (12 + 24 + 8 + pad + 8 + 384 000).
        QTest::newRow("exactly 4 MiB") << spec([](WaveSpec& s) {
            s.tag = 3, s.rate = 48000, s.channels = 2, s.bits = 32, s.dataBytes = 384000;
            s.padBytes = 4194304 - 384052;
        }) << true;
        QTest::newRow("two bytes past 4 MiB") << spec([](WaveSpec& s) {
            s.tag = 3, s.rate = 48000, s.channels = 2, s.bits = 32, s.dataBytes = 384000;
            s.padBytes = 4194304 - 384052 + 2;
        }) << false;
        // 384 000 * 10 = 3 840 000 bytes of samples plus 44 of header stay under 4 194 304, so ten
        // seconds in this format fit both limits.
        QTest::newRow("ten seconds of 48 kHz stereo floats") << spec([](WaveSpec& s) {
            s.tag = 3, s.rate = 48000, s.channels = 2, s.bits = 32, s.dataBytes = 3840000;
        }) << true;
        QTest::newRow("24-bit stereo 44.1 kHz") << spec([](WaveSpec& s) {
            // 264 600 bytes are one second: 44100 frames of 6 bytes.
            s.rate = 44100, s.channels = 2, s.bits = 24, s.dataBytes = 264600;
        }) << true;
        QTest::newRow("extensible PCM") << spec([](WaveSpec& s) { s.extensible = true; }) << true;
        QTest::newRow("extensible with compressed samples") << spec([](WaveSpec& s) {
            s.extensible = true, s.tag = 0x55;
        }) << false;
        // Forms no chime needs, or that contradict themselves.
        QTest::newRow("MP3 in a wave file") << spec([](WaveSpec& s) { s.tag = 0x55; }) << false;
        QTest::newRow("A-law") << spec([](WaveSpec& s) { s.tag = 6, s.bits = 8; }) << false;
        QTest::newRow("no channels") << spec([](WaveSpec& s) { s.channels = 0; }) << false;
        QTest::newRow("twelve bits") << spec([](WaveSpec& s) {
            s.bits = 12, s.blockAlign = 2;
        }) << false;
        QTest::newRow("64-bit floats") << spec([](WaveSpec& s) { s.tag = 3, s.bits = 64; }) << false;
        // Two bytes are one sample, which lasts one second at this rate. The file is within the
        // length limit, so the rate has to be the reason for refusing it.
        QTest::newRow("one sample a second") << spec([](WaveSpec& s) {
            s.rate = 1, s.dataBytes = 2;
        }) << false;
        QTest::newRow("a million samples a second") << spec([](WaveSpec& s) {
            // 2000 bytes last only a millisecond at this rate, so again length cannot be the
            // cause.
            s.rate = 1000000, s.dataBytes = 2000;
        }) << false;
        QTest::newRow("no byte rate") << spec([](WaveSpec& s) { s.byteRate = 0; }) << false;
        QTest::newRow("byte rate at odds with the format") << spec([](WaveSpec& s) {
            // The format implies 44100. Even at 1000 bytes a second the 4410 bytes would last 4.41
            // s, so the contradiction counts here, not the length.
            s.byteRate = 1000;
        }) << false;
        QTest::newRow("block size at odds with the format") << spec([](WaveSpec& s) {
            s.blockAlign = 4;
        }) << false;
        QTest::newRow("format chunk of 14 bytes") << spec([](WaveSpec& s) {
            // Fourteen bytes end just before the bits-per-sample field, so the sample size is
            // missing.
            s.formatBytes = 14;
        }) << false;
        QTest::newRow("no samples") << spec([](WaveSpec& s) { s.dataBytes = 0; }) << false;
    }

    void onlyAChimeIsACue() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, plays);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(writeFile(dir.filePath("cue.wav"), bytes));
        MMControl control(&FakeOutput::create, nullptr);
        // Covers both outcomes: playing an accepted file and turning down a refused one have to be
        // equally silent.
        MessageCapture capture;
        playCue(control, "cue.wav");
        QCOMPARE(soundingFile(control), plays ? dir.filePath("cue.wav") : QString());
        QCOMPARE(capture.messages(), QStringList());
    }

    void fileBeyondTwoGiBIsSkippedUnread() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        // A sound header promising every byte of a sparse file of 2.5 GiB, which it holds.
        constexpr qint64 size = 5 * (qint64{1} << 29);
        QByteArray header = validWav().left(44);
        // Offset 4 is the RIFF size and offset 40 the data size. Both are made to match the real
        // file length, so the file cannot be refused for being cut short.
        qToLittleEndian(static_cast<quint32>(size - 8), header.data() + 4);
        qToLittleEndian(static_cast<quint32>(size - 44), header.data() + 40);
        {
            // The enclosing block closes the file before anything tries to read it.
            QFile file(dir.filePath("big.wav"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(header), qint64{44});
            QVERIFY(file.resize(size));
        }
        QVERIFY(!isWholeWaveFile(QFile::encodeName(dir.filePath("big.wav")).toStdString()));
        MMControl control(&FakeOutput::create, nullptr);
        playCue(control, "big.wav");
        QCOMPARE(openedFile(control), QString());
        QVERIFY(writeFile(dir.filePath("good.wav"), validWav()));
        // The same control plays a normal cue afterwards, which shows that the refused file left
        // it usable.
        playCue(control, "good.wav");
        QCOMPARE(soundingFile(control), dir.filePath("good.wav"));
    }

    void preparingOpensNothingAndTheFirstCueStillPlays() {
        QTemporaryDir dir;
        QVERIFY(workIn(dir, {"cue.wav"}));
        // Built without an output factory, so this control uses the real audio module and not
        // FakeOutput.
        MMControl control;
        control.prepare();
        QVERIFY2(!samplesOf(control), "readying the module opens no output");
        playCue(control, "cue.wav");
        QVERIFY(samplesOf(control));
        // Skipping the 44-byte header leaves the 4410 sample bytes; the buffer has to hold exactly
        // these and no header.
        QCOMPARE(samplesOf(control)->data(), validWav().mid(44));
        if (!QMediaDevices::defaultAudioOutput().isNull())
            QVERIFY(sinkOf(control));
    }

    void audioModuleLoadsWithTheFirstCue_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("generateHere");

        QTest::newRow("written by the test") << "cue.wav" << true;
        // The two files the build generates beside the executables.
        QTest::newRow("pinpon.wav") << "pinpon.wav" << false;
        QTest::newRow("endpinpon.wav") << "endpinpon.wav" << false;
    }

    void audioModuleLoadsWithTheFirstCue() {
        QFETCH(QString, fileName);
        QFETCH(bool, generateHere);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (generateHere) {
            QVERIFY(QDir::setCurrent(dir.path()));
            QVERIFY(writeFile(fileName, validWav()));
        } else {
            // The name is relative, so this row needs the test to be started in the folder that
            // holds the built cue files.
            QVERIFY2(QFile::exists(fileName),
                     "cue file not in the working directory; build the cue_files target");
        }

        MMControl control;
        QVERIFY2(!samplesOf(control), "the audio module waits for the first cue");
        MessageCapture capture;
        QVERIFY_THROWS_NO_EXCEPTION(playCue(control, fileName));
        QVERIFY2(samplesOf(control), "the audio module beside the program loads");
        QVERIFY(!samplesOf(control)->data().isEmpty());
        QCOMPARE(visibleWindows(), QStringList());
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            // Nothing can sound, so nothing goes to Qt, which would warn about every file.
            QVERIFY(!sinkOf(control));
            QCOMPARE(capture.messages(), QStringList());
        } else {
            QAudioSink* sink = sinkOf(control);
            QVERIFY(sink);
            QCOMPARE(sink->error(), QAudio::NoError);
            // The sink takes in samples asynchronously, so this keeps running the event loop and
            // checking again until some audio has been processed or the wait times out.
            QTRY_VERIFY(sink->processedUSecs() > 0);
        }
    }

    void cueWhileSoundingCutsItOff() {
        QTemporaryDir dir;
        QVERIFY(workIn(dir, {"first.wav", "second.wav"}));

        MMControl control(&FakeOutput::create, nullptr);
        playCue(control, "first.wav");
        QCOMPARE(soundingFile(control), dir.filePath("first.wav"));
        // FakeOutput does not finish by itself, so the first cue still counts as sounding when the
        // second one starts.
        playCue(control, "second.wav");
        // Exactly one output shows that the second cue reused it; two outputs could sound at once.
        QCOMPARE(control.findChildren<FakeOutput*>().size(), 1);
        QCOMPARE(soundingFile(control), dir.filePath("second.wav"));
    }

    void stopKeepsTheFileOpen() {
        QTemporaryDir dir;
        QVERIFY(workIn(dir, {"cue.wav"}));

        MMControl control(&FakeOutput::create, nullptr);
        playCue(control, "cue.wav");
        // Walks through the states one command at a time: Stop silences but keeps the file, Sound
        // starts it again without a new Open, and after Close another Sound has nothing to play.
        control.setCommand("Stop");
        QCOMPARE(soundingFile(control), QString());
        QCOMPARE(openedFile(control), dir.filePath("cue.wav"));
        control.setCommand("Sound");
        QCOMPARE(soundingFile(control), dir.filePath("cue.wav"));
        control.setCommand("Close");
        QCOMPARE(openedFile(control), QString());
        control.setCommand("Sound");
        QCOMPARE(soundingFile(control), QString());
    }

    void fileIsLookedUpWhenOpened() {
        QTemporaryDir empty;
        QTemporaryDir withFile;
        QVERIFY(empty.isValid() && withFile.isValid());
        QVERIFY(writeFile(withFile.filePath("cue.wav"), validWav()));

        MMControl control(&FakeOutput::create, nullptr);
        QVERIFY(QDir::setCurrent(empty.path()));
        // The file does not exist in the working directory at this point. Only a lookup made at
        // Open, after the directory has changed, can find it.
        control.setFileName("cue.wav");
        QVERIFY(QDir::setCurrent(withFile.path()));
        control.setCommand("Open");
        QCOMPARE(openedFile(control), withFile.filePath("cue.wav"));
    }

    void otherCommandsAreIgnored() {
        QTemporaryDir dir;
        QVERIFY(workIn(dir, {"cue.wav"}));

        MMControl control(&FakeOutput::create, nullptr);
        playCue(control, "cue.wav");
        // The lower-case "stop" shows that commands are matched by exact case, and the empty
        // string that a blank command has no effect either.
        for (const char* command : {"Play", "Pause", "Eject", "Record", "stop", ""}) {
            QVERIFY_THROWS_NO_EXCEPTION(control.setCommand(command));
            QCOMPARE(soundingFile(control), dir.filePath("cue.wav"));
        }
    }
};

// Supplies main() and the application object, which initTestCase requires to be a GUI one. The moc
// include that follows is needed because classes with Q_OBJECT are defined in this source file and
// not in a header.
QTEST_MAIN(SoundCueTest)
#include "sound_cue_test.moc"
