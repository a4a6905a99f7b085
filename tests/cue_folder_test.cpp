// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// Cue files in working folders whose names Qt cannot decode: Qt reads file names as UTF-8, and
// a folder named in Latin-1 on an old system ("caf\xe9") reads back as "caf\uFFFD", a folder
// that does not exist.

#include "sound/mm_control.h"
#include "sound/sound_output.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

QString lastSource;

class RecordedOutput final : public SoundOutput {
public:
    void setSource(const QString& path, CueSamples) override { lastSource = path; }
    void play() override {}
    void stop() override {}
};

SoundOutput* recordedOutput(QObject*) { return new RecordedOutput; }

// A wave file of 0.1 s of 16-bit mono silence at 8 kHz, `mark` in its last sample so that
// each copy can be told apart from the build's own chimes.
QByteArray chime(char mark) {
    QByteArray wave;
    const auto add32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wave.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto add16 = [&](quint16 v) {
        wave.append(static_cast<char>(v & 0xff)).append(static_cast<char>(v >> 8));
    };
    const quint32 dataBytes = 1600;
    wave.append("RIFF");
    add32(36 + dataBytes);
    wave.append("WAVEfmt ");
    add32(16);
    add16(1);     // PCM
    add16(1);     // mono
    add32(8000);  // frames a second
    add32(16000); // bytes a second
    add16(2);     // bytes a frame
    add16(16);    // bits a sample
    wave.append("data");
    add32(dataBytes);
    wave.append(QByteArray(dataBytes - 1, '\0')).append(mark);
    return wave;
}

// Writes `bytes` to the file of native name `path`.
void writeNative(const std::string& path, const QByteArray& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    QVERIFY(file);
    QCOMPARE(std::fwrite(bytes.data(), 1, bytes.size(), file),
             static_cast<std::size_t>(bytes.size()));
    std::fclose(file);
}

} // namespace

class CueFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init() { before_ = std::filesystem::current_path(); }
    void cleanup() { std::filesystem::current_path(before_); }

    void cueFoundInTheWorkingFolder_data() {
        QTest::addColumn<QByteArray>("folderName"); // native bytes

        QTest::newRow("Latin-1 e acute") << QByteArray("caf\xe9");
        QTest::newRow("a lone continuation byte") << QByteArray("\x80jikken");
        QTest::newRow("Shift JIS") << QByteArray("\x8e\xc0\x8c\xb1"); // 実験
        QTest::newRow("UTF-8") << QByteArray("実験");
        QTest::newRow("ASCII") << QByteArray("lesson");
    }

    // The cue the multimedia control opens is the working folder's own, by a path that
    // reaches that file.
    void cueFoundInTheWorkingFolder() {
        QFETCH(QByteArray, folderName);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const std::string folder =
            QFile::encodeName(scratch.path()).toStdString() + "/" + folderName.toStdString();
        QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
        const QByteArray own = chime('\x5a');
        writeNative(folder + "/pinpon.wav", own);
        QCOMPARE(::chdir(folder.c_str()), 0);

        lastSource.clear();
        MMControl control(&recordedOutput, nullptr);
        control.setFileName("pinpon.wav");
        control.setCommand("Open");
        QVERIFY2(!lastSource.isEmpty(), "no cue opened");
        QFile opened(lastSource);
        QVERIFY2(opened.open(QIODevice::ReadOnly), qPrintable(lastSource));
        QCOMPARE(opened.readAll(), own);
    }

private:
    std::filesystem::path before_;
};

QTEST_MAIN(CueFolderTest)
#include "cue_folder_test.moc"
