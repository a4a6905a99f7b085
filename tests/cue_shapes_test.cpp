// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Cue files of the shapes a school's own chime may have (a data chunk that ends inside a
// frame, large chunks before the samples), played again and again through a real sound
// server (the test runs beside one of its own, tests/scripts/with_sound_server.sh) on a real X
// server, in the order a class works: HELP, 閉じる, 初期化, HELP, 終了 → いいえ. After every
// step the window must answer within a second. A step that never returns is caught by a
// watchdog, which ends the test with the step's name.

#include "sound/mm_control.h"
#include "support/form1_fixture.h"
#include "ui/help_window/form2.h"
#include "ui/help_window/help_window.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

QByteArray le16(quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}
QByteArray le32(quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray out = QByteArray(id, 4) + le32(static_cast<quint32>(body.size())) + body;
    if (body.size() % 2)
        out += '\0';
    return out;
}
QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 block = static_cast<quint16>(channels * bits / 8);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * block) +
                             le16(block) + le16(bits));
}
// Samples that no pad chunk holds: a quiet saw tooth, so that they can be told apart.
QByteArray samples(int bytes) {
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<char>(i % 2 ? (i / 2) % 64 : 0x11);
    return out;
}
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

const QByteArray mono16 = format(1, 1, 22050, 16);
const QByteArray stereo16 = format(1, 2, 22050, 16);

// Ends the whole test, with a message, when a step has not come back in time: a window that
// waits for ever cannot fail a test itself.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!quit_) {
                  if (step_.empty()) {
                      changed_.wait(lock);
                      continue;
                  }
                  const std::string step = step_;
                  if (!changed_.wait_for(lock, std::chrono::seconds(10),
                                         [&] { return quit_ || step_ != step; })) {
                      std::fprintf(stderr, "FAIL!  : the window froze at %s\n", step.c_str());
                      std::fflush(stderr);
                      std::_Exit(1);
                  }
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    void watch(const std::string& step) {
        {
            const std::lock_guard lock(mutex_);
            step_ = step;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string step_;
    bool quit_ = false;
    std::thread thread_;
};

QBuffer* samplesOf(const MMControl& control) {
    return control.findChild<QBuffer*>(QStringLiteral("cue samples"));
}
QAudioSink* sinkOf(const MMControl& control) { return control.findChild<QAudioSink*>(); }

// Whether the sound server has a stream from a client just now: what a cue that sounds makes,
// asked of the server itself.
bool soundServerHasAStream() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {"list", "short", "sink-inputs"});
    return pactl.waitForFinished(5000) && pactl.exitCode() == 0 &&
           !pactl.readAllStandardOutput().trimmed().isEmpty();
}

QAbstractButton* closeButtonOf(const Form1& form) {
    if (!form.helpWindow() || !form.helpWindow()->form())
        return nullptr;
    for (QPushButton* button : form.helpWindow()->form()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("閉じる"))
            return button;
    return nullptr;
}

} // namespace

class CueShapesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(),
                 "no sound output: run the test beside its own sound server");
    }

    void everyStepAnswersWithinASecond_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("played"); // the samples handed to the sound system

        const QByteArray chime = samples(4410); // 0.1 s of 16-bit mono at 22 050 Hz
        // A frame of 16-bit mono is 2 bytes, of stereo 4: the partial frame is left out.
        QTest::newRow("16-bit mono, 4001 data bytes")
            << riff(mono16 + chunk("data", samples(4001))) << samples(4000);
        QTest::newRow("16-bit stereo, 4001 data bytes")
            << riff(stereo16 + chunk("data", samples(4001))) << samples(4000);
        QTest::newRow("16-bit stereo, 4002 data bytes")
            << riff(stereo16 + chunk("data", samples(4002))) << samples(4000);
        for (int kib : {16, 32, 60})
            QTest::addRow("JUNK of %d KiB before the format", kib)
                << riff(chunk("JUNK", QByteArray(kib * 1024, '\0')) + mono16 + chunk("data", chime))
                << chime;
        QTest::newRow("LIST of 64 KiB before the format")
            << riff(chunk("LIST", QByteArray(64 * 1024, 'i')) + mono16 + chunk("data", chime))
            << chime;
        QTest::newRow("LIST of 3 MiB before the format")
            << riff(chunk("LIST", QByteArray(3 * 1024 * 1024, 'i')) + mono16 + chunk("data", chime))
            << chime;
        QTest::newRow("bext of 70 kB between the format and the samples")
            << riff(mono16 + chunk("bext", QByteArray(70000, 'b')) + chunk("data", chime)) << chime;
        // Other forms of samples, each as the sound system is handed it: 24-bit samples
        // widened to 32 bits, the rest as they are.
        QTest::newRow("5.1, 16 bits")
            << riff(format(1, 6, 22050, 16) + chunk("data", samples(26460))) << samples(26460);
        QTest::newRow("24-bit stereo")
            << riff(format(1, 2, 22050, 24) +
                    chunk("data", QByteArray("\x10\x20\x30\x40\x50\x60", 6).repeated(2205)))
            << QByteArray("\x00\x10\x20\x30\x00\x40\x50\x60", 8).repeated(2205);
        QTest::newRow("8-bit mono")
            << riff(format(1, 1, 22050, 8) + chunk("data", samples(2205))) << samples(2205);
        QTest::newRow("32-bit float stereo")
            << riff(format(3, 2, 22050, 32) + chunk("data", samples(17640))) << samples(17640);
        // 48 kHz stereo floats, one second, and a pad chunk filling the file to 4 MiB =
        // 4 194 304 bytes: 12 + 24 (format) + 8 + pad + 8 + 384 000.
        const QByteArray second = samples(384000);
        QTest::newRow("exactly 4 MiB")
            << riff(format(3, 2, 48000, 32) + chunk("LIST", QByteArray(4194304 - 384052, '\0')) +
                    chunk("data", second))
            << second;
    }

    void everyStepAnswersWithinASecond() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, played);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString start = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto back = qScopeGuard([&start] { QDir::setCurrent(start); });
        for (const char* name : {"pinpon.wav", "endpinpon.wav"}) {
            QFile cue(dir.filePath(name));
            QVERIFY(cue.open(QIODevice::WriteOnly) && cue.write(file) == file.size());
        }

        auto form = showForm1();
        Watchdog watchdog;
        const auto step = [&](const char* name, const std::function<void()>& action, bool cue) {
            watchdog.watch(name);
            const auto disarm = qScopeGuard([&watchdog] { watchdog.watch({}); });
            QElapsedTimer took;
            took.start();
            action();
            bool answered = false;
            QTimer::singleShot(0, [&answered] { answered = true; });
            QTRY_VERIFY_WITH_TIMEOUT(answered, 1000);
            QVERIFY2(took.elapsed() < 1000,
                     qPrintable(QStringLiteral("%1 took %2 ms").arg(name).arg(took.elapsed())));
            if (cue) {
                QTRY_VERIFY2_WITH_TIMEOUT(soundServerHasAStream(), name, 1000);
                // Played: the samples the check accepted, and nothing else, are sounding.
                QBuffer* samples = samplesOf(form->mmControl1());
                QVERIFY2(samples, name);
                QCOMPARE(samples->data(), played);
                QAudioSink* sink = sinkOf(form->mmControl1());
                QVERIFY2(sink, name);
                QCOMPARE(sink->error(), QAudio::NoError);
                QVERIFY(sink->state() != QAudio::StoppedState);
            }
        };

        step(
            "HELP", [&] { form->button(21)->click(); }, true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(closeButtonOf(*form));
        step(
            "閉じる", [&] { closeButtonOf(*form)->click(); }, false);
        if (QTest::currentTestFailed())
            return;
        step(
            "初期化", [&] { form->button(2)->click(); }, true);
        if (QTest::currentTestFailed())
            return;
        step(
            "HELP again", [&] { form->button(21)->click(); }, true);
        if (QTest::currentTestFailed())
            return;
        MessageBoxAnswerer answer(QMessageBox::No);
        step(
            "終了", [&] { form->button(3)->click(); }, true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(answer.seen() && answer.seen()->answered);
        QVERIFY(!form->hasEnded());
        step(
            "いいえ, then ↑", [&] { form->button(11)->click(); }, false);
        QCOMPARE(form->state().fixedMoveCount, Int16{1});
    }
};

QTEST_MAIN(CueShapesTest)
#include "cue_shapes_test.moc"
