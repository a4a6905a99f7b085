#include "sound/mm_control.h"
#include "sound/multimedia_control.h"
#include "sound/sound_cue.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QMediaDevices>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <optional>
#include <string_view>

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Records every write and, when it wraps a real control, that control's state around it.
class RecordingControl : public MultimediaControl {
public:
    struct Write {
        QString text;
        MMControl::State before;
        MMControl::State after;
    };

    explicit RecordingControl(MMControl* target = nullptr) : m_target(target) {}

    void setFileName(std::string_view fileName) override {
        const auto before = state();
        if (m_target) {
            m_target->setFileName(fileName);
        }
        writes.append({QStringLiteral("FileName=") + toQString(fileName), before, state()});
    }

    void setCommand(std::string_view command) override {
        const auto before = state();
        if (m_target) {
            m_target->setCommand(command);
        }
        writes.append({QStringLiteral("Command=") + toQString(command), before, state()});
    }

    QStringList texts() const {
        QStringList result;
        for (const Write& w : writes) {
            result.append(w.text);
        }
        return result;
    }

    QList<Write> writes;

private:
    MMControl::State state() const {
        return m_target ? m_target->state() : MMControl::State::Closed;
    }

    MMControl* m_target;
};

QStringList cueWrites(const QString& fileName) {
    return {"Command=Stop", "Command=Close", "FileName=" + fileName, "Command=Open",
            "Command=Sound"};
}

// A 0.1 s, 16-bit mono 22050 Hz sine with the canonical 44-byte header.
QByteArray validWav() {
    constexpr quint32 rate = 22050;
    constexpr quint32 samples = rate / 10;
    QByteArray bytes;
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
    put32(36 + samples * 2);
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    bytes.append("data");
    put32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) {
        put16(static_cast<quint16>(static_cast<qint16>(8000.0 * std::sin(i * 0.19))));
    }
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Collects every Qt message while alive, so a cue can be shown to print nothing.
class MessageCapture {
public:
    MessageCapture() {
        const QMutexLocker lock(&s_mutex);
        s_messages.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages() const {
        const QMutexLocker lock(&s_mutex);
        return s_messages;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) {
        // Qt may log from its loader thread.
        const QMutexLocker lock(&s_mutex);
        s_messages.append(message);
    }

    static inline QMutex s_mutex;
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

enum class Entry { Missing, File, Directory };

} // namespace

Q_DECLARE_METATYPE(Entry)

class SoundCueTest : public QObject {
    Q_OBJECT

private:
    QString m_startDir;

    // Anything a cue might have put on screen: a window, a dialog, a message box.
    static QStringList visibleWindows() {
        QCoreApplication::processEvents();
        QStringList titles;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible()) {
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

    void cleanup() { QDir::setCurrent(m_startDir); }

    void cueIsFiveWritesInOrder() {
        RecordingControl control;
        playSoundCue(control, "pinpon.wav");
        playSoundCue(control, "endpinpon.wav");
        // Stop and Close come first even on the first cue, when nothing is open.
        QCOMPARE(control.texts(), cueWrites("pinpon.wav") + cueWrites("endpinpon.wav"));
    }

    void unplayableCueLeavesControlUsable_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray wav = validWav();
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i) {
            garbage.append(static_cast<char>((i * 7919 + 13) % 251));
        }
        QByteArray otherRiff = wav;
        otherRiff.replace(8, 4, "AVI ");

        QTest::newRow("missing") << Entry::Missing << QByteArray();
        QTest::newRow("empty") << Entry::File << QByteArray();
        QTest::newRow("garbage") << Entry::File << garbage;
        QTest::newRow("header cut inside fmt") << Entry::File << wav.left(30);
        QTest::newRow("header without samples") << Entry::File << wav.left(44);
        QTest::newRow("RIFF but not WAVE") << Entry::File << otherRiff;
        QTest::newRow("directory of that name") << Entry::Directory << QByteArray();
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

        MMControl control;
        // A failing cue throws nothing, says nothing, shows nothing and leaves nothing open.
        const auto playFailingCue = [&control] {
            MessageCapture capture;
            QVERIFY_THROWS_NO_EXCEPTION(playSoundCue(control, "bad.wav"));
            QCOMPARE(capture.messages(), QStringList());
            QVERIFY(control.lastOpenFailed());
            QCOMPARE(control.state(), MMControl::State::Closed);
            QCOMPARE(control.openedFile(), QString());
            QCOMPARE(visibleWindows(), QStringList());
        };
        playFailingCue(); // the first cue of a run, before anything was ever opened
        if (QTest::currentTestFailed())
            return;

        playSoundCue(control, "good.wav");
        QVERIFY(!control.lastOpenFailed());
        QCOMPARE(control.state(), MMControl::State::Sounding);
        QCOMPARE(control.openedFile(), dir.filePath("good.wav"));

        playFailingCue(); // after a good cue, which must not stay open
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!control.isLoaded());
    }

    void validCueIsAccepted_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("generateHere");

        QTest::newRow("written by the test") << "cue.wav" << true;
        // The two files the build generates beside the executables.
        QTest::newRow("pinpon.wav") << "pinpon.wav" << false;
        QTest::newRow("endpinpon.wav") << "endpinpon.wav" << false;
    }

    void validCueIsAccepted() {
        QFETCH(QString, fileName);
        QFETCH(bool, generateHere);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (generateHere) {
            QVERIFY(QDir::setCurrent(dir.path()));
            QVERIFY(writeFile(fileName, validWav()));
        } else if (!QFile::exists(fileName)) {
            QSKIP("cue file not in the working directory; build the cue_files target");
        }
        const QString expectedPath = QDir::current().absoluteFilePath(fileName);

        MMControl control;
        const QByteArray name = fileName.toUtf8();
        MessageCapture capture;
        QVERIFY_THROWS_NO_EXCEPTION(
            playSoundCue(control, std::string_view(name.constData(), name.size())));
        QVERIFY(!control.lastOpenFailed());
        QCOMPARE(control.state(), MMControl::State::Sounding);
        QCOMPARE(control.openedFile(), expectedPath);
        QVERIFY2(control.hasOutput(), "the audio module beside the program loads");
        QCOMPARE(visibleWindows(), QStringList());
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            // Nothing can sound, so nothing goes to Qt, which would warn about every file.
            QVERIFY(!control.isLoaded());
            QCOMPARE(capture.messages(), QStringList());
        } else {
            QTRY_VERIFY(control.isLoaded());
        }
    }

    void cueWhileSoundingCutsItOff() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(writeFile("first.wav", validWav()));
        QVERIFY(writeFile("second.wav", validWav()));

        MMControl control;
        RecordingControl recorder(&control);
        playSoundCue(recorder, "first.wav");
        QCOMPARE(control.state(), MMControl::State::Sounding);
        recorder.writes.clear();

        playSoundCue(recorder, "second.wav");
        QCOMPARE(recorder.texts(), cueWrites("second.wav"));
        const auto& stop = recorder.writes.at(0);
        QCOMPARE(stop.before, MMControl::State::Sounding);
        QCOMPARE(stop.after, MMControl::State::Open);
        const auto& close = recorder.writes.at(1);
        QCOMPARE(close.after, MMControl::State::Closed);

        QCOMPARE(control.state(), MMControl::State::Sounding);
        QCOMPARE(control.openedFile(), dir.filePath("second.wav"));
        QVERIFY(!control.lastOpenFailed());
    }

    void fileIsLookedUpWhenOpened() {
        QTemporaryDir empty;
        QTemporaryDir withFile;
        QVERIFY(empty.isValid() && withFile.isValid());
        QVERIFY(writeFile(withFile.filePath("cue.wav"), validWav()));

        MMControl control;
        QVERIFY(QDir::setCurrent(empty.path()));
        control.setFileName("cue.wav");
        QVERIFY(QDir::setCurrent(withFile.path()));
        control.setCommand("Open");
        QCOMPARE(control.state(), MMControl::State::Open);
        QCOMPARE(control.openedFile(), withFile.filePath("cue.wav"));
    }

    void otherCommandsAreIgnored() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(writeFile("cue.wav", validWav()));

        MMControl control;
        control.setFileName("cue.wav");
        control.setCommand("Open");
        control.setCommand("Sound");
        for (const char* command : {"Play", "Pause", "Eject", "Record", ""}) {
            QVERIFY_THROWS_NO_EXCEPTION(control.setCommand(command));
            QVERIFY2(control.state() == MMControl::State::Sounding, command);
            QCOMPARE(control.openedFile(), dir.filePath("cue.wav"));
        }
    }
};

QTEST_MAIN(SoundCueTest)
#include "sound_cue_test.moc"
