// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// The main window with cue files far beyond a chime in its working folder, played through a
// real sound server: the test runs beside one of its own (tests/scripts/with_sound_server.sh).

#include "sound/mm_control.h"
#include "support/form1_fixture.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QAudioSink>
#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A canonical 44-byte header for 16-bit mono samples at 22 050 Hz that promise `size` - 44
// bytes, then the file made that large without writing them (sparse).
bool writeSparseWave(const QString& path, qint64 size) {
    QByteArray header("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0"
                      "data\0\0\0\0",
                      44);
    qToLittleEndian(static_cast<quint32>(size - 8), header.data() + 4);
    qToLittleEndian(static_cast<quint32>(size - 44), header.data() + 40);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == 44 && file.resize(size);
}

// 0.1 s of a quiet square wave in the same format.
bool writeChime(const QString& path) {
    QByteArray header("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0"
                      "data\0\0\0\0",
                      44);
    QByteArray samples;
    for (int i = 0; i < 2205; ++i)
        samples.append((i / 25) % 2 ? "\x00\x10" : "\x00\xF0", 2);
    qToLittleEndian(static_cast<quint32>(36 + samples.size()), header.data() + 4);
    qToLittleEndian(static_cast<quint32>(samples.size()), header.data() + 40);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + samples) == 44 + samples.size();
}

// The samples of the open cue, as the audio module keeps them, and the sink that plays them.
QBuffer* samplesOf(const MMControl& control) {
    return control.findChild<QBuffer*>(QStringLiteral("cue samples"));
}
QAudioSink* sinkOf(const MMControl& control) { return control.findChild<QAudioSink*>(); }

} // namespace

class LargeCueFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(),
                 "no sound output: run the test beside its own sound server");
    }

    void cuesOfGigabytesAreSkippedAndTheWindowAnswers_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("2 GiB") << (qint64{1} << 31);
        QTest::newRow("2.5 GiB") << 5 * (qint64{1} << 29);
        QTest::newRow("just under 4 GiB") << (qint64{1} << 32) - 2;
    }

    void cuesOfGigabytesAreSkippedAndTheWindowAnswers() {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString start = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto back = qScopeGuard([&start] { QDir::setCurrent(start); });
        QVERIFY(writeSparseWave(dir.filePath("pinpon.wav"), size));
        QVERIFY(writeSparseWave(dir.filePath("endpinpon.wav"), size));

        auto form = showForm1();
        // Initialize twice and Help: each a cue of the huge file. Qt's loader would take every
        // byte into memory, or wait for ever from the second cue on.
        form->button(2)->click();
        form->button(2)->click();
        form->button(21)->click();
        QVERIFY(!samplesOf(form->mmControl1()) || samplesOf(form->mmControl1())->data().isEmpty());
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        // The next cue plays once the file is a chime again.
        QVERIFY(QFile::remove(dir.filePath("pinpon.wav")));
        QVERIFY(writeChime(dir.filePath("pinpon.wav")));
        form->button(2)->click();
        QBuffer* samples = samplesOf(form->mmControl1());
        QVERIFY(samples);
        QCOMPARE(samples->data().size(), qsizetype{4410}); // 2205 samples of 2 bytes
        QVERIFY(sinkOf(form->mmControl1()));
        QTRY_VERIFY(sinkOf(form->mmControl1())->processedUSecs() > 0);

        // Exit, with its huge cue, still asks (answered No, so that the run goes on).
        QVERIFY(QFile::remove(dir.filePath("pinpon.wav")));
        QVERIFY(writeSparseWave(dir.filePath("pinpon.wav"), size));
        form->button(2)->click();
        MessageBoxAnswerer answer(QMessageBox::No);
        form->button(3)->click();
        QVERIFY(answer.seen() && answer.seen()->answered);
        QCOMPARE(answer.seen()->text, QStringLiteral("終了していいですか？"));
        QVERIFY(!form->hasEnded());
        QVERIFY(samples->data().isEmpty());
        QVERIFY(!sinkOf(form->mmControl1()));
    }
};

QTEST_MAIN(LargeCueFileTest)
#include "large_cue_file_test.moc"
